/*
 * Builds one entry of the level gift grid on an item_bg.png sprite, whose size becomes the node's
 * and fixes where slot, name and count go. This class keeps only the template's tplid, which a tap
 * on the slot uses to make the item's tip.
 */
#include "ui/upgrade/GiftItem.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/ClickSound.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::upgrade {

namespace {

const engine::Rgb kQualityColours[] = {{255, 255, 255}, {90, 255, 0}, {0, 222, 255}, {204, 48, 255}, {255, 150, 0}};

}  // namespace

GiftItem* GiftItem::create(const entities::ItemTpl& tpl, std::uint32_t count) {
    auto* item = new GiftItem();
    // Autorelease comes only after a successful init, so a failed item is deleted by hand and the
    // caller gets null.
    if (!item->initWithTpl(tpl, count)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool GiftItem::initWithTpl(const entities::ItemTpl& tpl, std::uint32_t count) {
    if (!engine::Node::init()) return false;
    engine::Sprite* background = engine::Sprite::create("ui/upgrade/gift/item_bg.png");
    if (!background) return false;
    const engine::Size size = background->getContentSize();
    addChild(background);
    setContentSize(size);
    tplid = tpl.tplid;
    slot = bag::ItemSlot::create();
    slot->setPosition(engine::Point(size.width / 2 - 50, size.height / 2 + 39));
    slot->setTouchPriority(-128);
    slot->setStandard(true);
    slot->setSwallowsTouches(false);
    slot->displayItem(tpl);
    slot->setClickHandler(shared::bind(&GiftItem::onSlotClick, this));
    addChild(slot);
    nameLabel = engine::Label::create(tpl.name, "HelveticaNeue", 18);
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(engine::Point(size.width / 2 - 43, size.height / 2));
    // Quality 1 to 5 maps to index 0 to 4, so quality 3 takes {0, 222, 255}. Other values must not
    // reach the array and leave the label's default colour.
    if (tpl.quality >= 1 && tpl.quality <= 5) nameLabel->setColor(kQualityColours[tpl.quality - 1]);
    addChild(nameLabel);
    countLabel = engine::Label::create(" X " + std::to_string(count), "HelveticaNeue", 18);
    countLabel->setAnchorPoint(engine::Point(0, 0.5f));
    // Both labels are anchored at their left edge, so the name's x plus its width is where the
    // count begins.
    countLabel->setPosition(engine::Point(nameLabel->getPositionX() + nameLabel->getContentSize().width, size.height / 2));
    addChild(countLabel);
    return true;
}

void GiftItem::onSlotClick(engine::Object*) {
    playClickSound();
    if (bag::ItemTip* tip = bag::ItemTip::create(tplid)) TipInfo::show(slot, tip, true, true);
}

}  // namespace ui::upgrade
