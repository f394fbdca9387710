/*
 * Shows one gift drop in a cell: a fixed background, a slot for the item and an animated glow.
 * setItem replaces the slot and clears the glow, so setEffect has to follow it. A click on the
 * slot opens a tip made from the drop the cell has copied.
 */
#include "ui/vip/WeekItem.h"

#include "dal/Vip.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Clock.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/FrameSprite.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::vip {

WeekItem* WeekItem::create(int index) {
    auto* item = new WeekItem();
    if (!item->initWithIndex(index)) {
        delete item;
        return nullptr;
    }
    // Leaves the cell to the autorelease pool, so the caller must add it to a parent to keep it.
    item->autorelease();
    return item;
}

bool WeekItem::initWithIndex(int cellIndex) {
    if (!engine::Node::init()) return false;
    index = cellIndex;
    engine::Sprite* background = FrameSprite::create("ui/vip/week_item_bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    setContentSize(background->getContentSize());
    addChild(background);
    return true;
}

void WeekItem::setItem(const entities::DropItem& line) {
    setEmptry();
    // A drop without a template leaves the cell empty.
    if (!line.tpl) return;
    drop = line;
    slot = bag::ItemSlot::create();
    slot->displayItem(*line.tpl);
    slot->setAmount(line.count);
    slot->setAnchorPoint(engine::Point(0, 0));
    slot->setTouchPriority(-128);
    slot->setClickHandler(shared::bind(&WeekItem::onSlotClick, this));
    addChild(slot);
}

void WeekItem::setEmptry() {
    if (slot) slot->removeFromParent();
    if (glow) glow->removeFromParent();
    // The pointers are cleared with the removal, so nothing reaches a removed node. drop keeps its
    // old value, which is why onSlotClick tests slot too.
    slot = nullptr;
    glow = nullptr;
}

void WeekItem::setEffect(bool show) {
    if (glow) glow->removeFromParent();
    glow = nullptr;
    // A glow needs a slot and a time strictly after weeklyTime. The old one is already gone here,
    // so passing false just switches it off.
    if (!show || !slot || engine::Clock::nowSeconds() <= dal::gVip->weeklyTime) return;
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/around3.animate.plist");
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setScale(0.8f);
    if (engine::Animation* animation = cache->animationByName("effect/guide/around3"))
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    sprite->setPosition(slot->getPosition());
    addChild(sprite);
    glow = sprite;
}

void WeekItem::onSlotClick(engine::Object*) {
    if (slot && drop.tpl) TipInfo::show(slot, bag::ItemTip::create(*drop.tpl), false, true);
}

}  // namespace ui::vip
