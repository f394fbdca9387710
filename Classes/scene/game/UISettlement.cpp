/*
 * Builds the panel once, in init, and does not alter it afterwards. The backdrop, the result
 * picture and one row of drop entries become children placed around the layer's origin. isListed
 * decides which drops reach the row, iconOf picks a picture for them, and entryOf turns each into
 * a small node that the layout box then spaces out.
 */
#include "scene/game/UISettlement.h"

#include <cstdio>

#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "scene/game/Game.h"
#include "ui/LayoutBox.h"

namespace scene::game {

namespace {

constexpr std::uint32_t Medal = 101;
constexpr std::uint32_t LastCurrency = 8;
constexpr float EntrySpacing = 7;

}  // namespace

UISettlement* UISettlement::create(bool win, const std::vector<entities::DropItem>& drops) {
    return engine::createAutoreleased<UISettlement>(win, drops);
}

// Id 0 is refused, and so is 9 and up apart from 101.
bool UISettlement::isListed(std::uint32_t tplid) { return (tplid >= 1 && tplid <= LastCurrency) || tplid == Medal; }

const char* UISettlement::iconOf(std::uint32_t tplid) {
    switch (tplid) {
        case 1: return "ui/common/icon_gold_n.png";
        case 2: return "ui/common/icon_soul_n.png";
        case 3: return "ui/common/icon_crystal_n.png";
        case 4: return "ui/common/icon_diamond_n.png";
        case 5: return "ui/common/icon_exp_n.png";
        case 7: return "ui/common/icon_fame_n.png";
        case Medal: return "ui/common/icon_medal_n.png";
        default: return nullptr;
    }
}

engine::Node* UISettlement::entryOf(const entities::DropItem& drop) {
    engine::Node* entry = engine::Node::create();
    entry->setContentSize(engine::Size(100, 40));
    // A listed currency without an icon, such as 6, still gets an entry, showing the amount alone.
    if (const char* icon = iconOf(drop.tpl->tplid)) {
        engine::Sprite* picture = Game::createSprite(icon);
        picture->setPositionX(-10);
        entry->addChild(picture);
    }
    // A 32-bit count has at most 10 digits, so with the plus, the blank and the end mark 13 bytes
    // are enough.
    char text[32];
    std::snprintf(text, sizeof text, "+ %u", static_cast<unsigned>(drop.count));
    engine::Label* count = engine::Label::create(text, "HelveticaNeue", 16);
    count->setColor(engine::Rgb{254, 251, 166});
    count->setAnchorPoint(engine::Point(0, 0.5f));
    count->setPositionX(10);
    entry->addChild(count);
    return entry;
}

bool UISettlement::init(bool win, const std::vector<entities::DropItem>& drops) {
    if (!engine::Layer::init()) return false;
    win_ = win;
    // Keeps the full list, unlisted drops included; only the row is filtered.
    drops_ = drops;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    addChild(Game::createSprite("scene/game/settlement_bg.png"));
    engine::Sprite* result = Game::createSprite(win ? "scene/game/settlement_win.png" : "scene/game/settlement_fail.png");
    result->setPositionY(70);
    addChild(result);
    if (!win) {
        engine::Sprite* text = Game::createSprite("scene/game/settlement_fail_txt.png");
        text->setPositionY(-20);
        addChild(text);
    }
    box_ = ui::LayoutBox::create();
    for (const entities::DropItem& drop : drops) {
        // The null test has to come first, since both isListed's argument and entryOf read through
        // tpl.
        if (drop.tpl && isListed(drop.tpl->tplid)) box_->addChild(entryOf(drop));
    }
    // Runs after the loop, when the box holds all its entries.
    box_->layoutHorizontally(EntrySpacing);
    box_->setPositionY(-45);
    addChild(box_);
    return true;
}

}  // namespace scene::game
