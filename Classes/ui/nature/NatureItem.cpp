/*
 * Shows a talent group as an icon button with a level badge and a plus mark. init builds the
 * widgets for one group, and onUpdate reads the group's record from dal::gNature and sets icon,
 * level and marks from it. It runs at creation and on each entry to the scene; later changes need
 * another call. A click opens a tip for the record found by the last update.
 */
#include "ui/nature/NatureItem.h"

#include <cstdio>
#include <string>

#include "GameUtils.h"
#include "dal/Nature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipInfo.h"
#include "ui/nature/NatureTip.h"

namespace ui::nature {

namespace {

std::string iconName(std::uint32_t group) {
    // The longest path has 16 characters, 10 digits and 4 for the extension, 30 in all plus the
    // terminator.
    char name[48];
    std::snprintf(name, sizeof name, "ui/spell/nature/%u.png", static_cast<unsigned>(group));
    return name;
}

// Null when no sprite is found for the group; greying is applied only to a sprite that exists.
engine::Sprite* icon(std::uint32_t group, bool colour) {
    engine::Sprite* sprite = findSprite(iconName(group));
    if (sprite && !colour) GameUtils::spriteBecomeGray(sprite);
    return sprite;
}

}  // namespace

NatureItem* NatureItem::create(std::uint32_t group) { return engine::createAutoreleased<NatureItem>(group); }

bool NatureItem::init(std::uint32_t group) {
    if (!engine::Layer::init()) return false;
    groupId = group;
    button = Button::create(icon(group, true), icon(group, true), shared::bind(&NatureItem::onMenuClick, this));
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(button);
    levelBackground = fixedSprite("ui/spell/nature/level_bg.png");
    levelBackground->setPosition(30, -30);
    addChild(levelBackground, 1);
    levelLabel = engine::Label::create("", "HelveticaNeue", 18);
    levelLabel->setPosition(30, -30);
    addChild(levelLabel, 2);
    plus = fixedSprite("ui/spell/nature/add_n.png");
    plus->setPosition(30, 30);
    addChild(plus, 1);
    // Must follow the creation of the button, label and marks, all of which it changes.
    onUpdate();
    return true;
}

void NatureItem::onEnter() {
    engine::Layer::onEnter();
    setContentSize(button->getContentSize());
    // The record may have changed while the item was off the scene.
    onUpdate();
}

void NatureItem::showIcon(bool colour) {
    engine::Sprite* normal = icon(groupId, colour);
    // Without an icon the button keeps the images it has.
    if (!normal) return;
    button->setNormalImage(normal);
    // Each button state gets a sprite of its own, since a node can have only one parent.
    button->setSelectedImage(icon(groupId, colour));
    button->setDisabledImage(icon(groupId, colour));
}

void NatureItem::onUpdate() {
    // Everything is hidden first, so a group without a record shows no level or plus from an
    // earlier update.
    levelLabel->setVisible(false);
    plus->setVisible(false);
    levelBackground->setVisible(false);
    entry = dal::gNature->findNatureItem(groupId);
    if (!entry) return;
    levelLabel->setText(std::to_string(entry->level));
    plus->setVisible(entry->raisable);
    levelBackground->setVisible(entry->learned);
    levelLabel->setVisible(entry->learned);
    // Level 0 greys the icon, while the badge depends on learned alone.
    showIcon(entry->level > 0);
}

void NatureItem::onMenuClick(engine::Object*) {
    if (!entry) return;
    // The group is narrowed to 16 bits here, so ids must stay below 65536. No tip is shown when
    // creation returns null.
    if (NatureTip* tip = NatureTip::create(entry->natureId, static_cast<std::uint16_t>(groupId))) {
        TipInfo::show(button, tip, false, true);
    }
}

}  // namespace ui::nature
