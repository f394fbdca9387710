/*
 * Draws one prize cell as a background frame with, once a prize is set, an item slot and a hidden
 * highlight above it. setItem rebuilds slot and highlight from scratch and must run before the
 * highlight calls have any effect; until then, and after setEmptry, they return at once. A click
 * on the slot opens the item's tip, read from the prize pointer the cell keeps.
 */
#include "ui/vip/TurnItem.h"

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "entities/QuestTpl.h"
#include "ui/FrameSprite.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::vip {

TurnItem* TurnItem::create(int index, Kind kind) {
    auto* item = new TurnItem();
    if (!item->initWithIndex(index, kind)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool TurnItem::initWithIndex(int cellIndex, Kind kind) {
    if (!engine::Node::init()) return false;
    index = cellIndex;
    engine::Sprite* background =
        FrameSprite::create(kind == KIND_RING ? "ui/vip/week_item_bg.png" : "ui/vip/turn_prize_icon_bg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    setContentSize(background->getContentSize());
    addChild(background);
    return true;
}

void TurnItem::setItem(const entities::VipLotteryTpl* prize) {
    setEmptry();
    // Only the pointer is kept, and onSlotClick reads through it later, so the prize must outlive
    // its stay in this cell.
    lottery = prize;
    // Without a usable item the cell gets no slot and lotteryId stays 0, yet the highlight is
    // still added below, so a blank cell can light up too.
    if (prize && prize->item && !prize->item->icon.empty()) {
        lotteryId = prize->id;
        slot = bag::ItemSlot::create();
        slot->displayItem(*prize->item);
        slot->setAnchorPoint(engine::Point(0, 0));
        slot->setTouchPriority(-128);
        slot->setClickHandler(shared::bind(&TurnItem::onSlotClick, this));
        if (prize->itemCount != 0) slot->setAmount(prize->itemCount);
        // The slot draws around its origin: its centre goes to the middle of the cell's background.
        setContentSize(slot->getContentSize());
        slot->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(slot);
    }
    addOverlay();
}

void TurnItem::addOverlay() {
    overlay = FrameSprite::create("ui/vip/altar_select.png");
    overlay->setAnchorPoint(engine::Point(0, 0));
    overlay->setVisible(false);
    // Order 1 keeps the highlight above the slot, which is added at the default order.
    addChild(overlay, 1);
}

void TurnItem::setEmptry() {
    if (slot) slot->removeFromParent();
    if (overlay) overlay->removeFromParent();
    slot = nullptr;
    overlay = nullptr;
    lottery = nullptr;
    lotteryId = 0;
}

void TurnItem::select(bool flash) {
    if (!overlay) return;
    overlay->stopAllActions();
    if (flash) {
        overlay->setVisible(true);
        // After 0.5 seconds of fading the highlight is hidden, and the zero-length FadeIn restores
        // its opacity unseen so that the next flash starts visible.
        overlay->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create(),
                                                    engine::FadeIn::create(0)));
    } else {
        overlay->runAction(engine::Sequence::create(engine::Delay::create(0.3f), engine::Hide::create()));
    }
}

void TurnItem::getSelect() {
    if (!overlay) return;
    overlay->stopAllActions();
    overlay->setVisible(true);
    overlay->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create()));
}

void TurnItem::unSelect() {
    if (!overlay) return;
    overlay->stopAllActions();
    overlay->setVisible(false);
}

void TurnItem::onSlotClick(engine::Object*) {
    if (lottery && lottery->item) TipInfo::show(slot, bag::ItemTip::create(*lottery->item), false, true);
}

}  // namespace ui::vip
