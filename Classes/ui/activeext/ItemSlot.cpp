/*
 * Wraps a bag slot in a node that shows one item with its amount and opens that item's tip on a
 * click.
 */
#include "ui/activeext/ItemSlot.h"

#include "entities/ItemTpl.h"
#include "shared/function.h"
#include "ui/Button.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::activeext {

namespace {

constexpr int kSlotTouchPriority = -128;

}  // namespace

ItemSlot* ItemSlot::create(const entities::ItemTpl& tpl, int amount) {
    auto* slot = new ItemSlot();
    // Not yet autoreleased, so a failed slot is deleted by hand.
    if (!slot->initItem(tpl, amount)) {
        delete slot;
        return nullptr;
    }
    return engine::autoreleased(slot);
}

bool ItemSlot::initItem(const entities::ItemTpl& tpl, int amount) {
    if (!engine::Node::init()) return false;
    tplId = tpl.tplid;
    slot = bag::ItemSlot::create();
    if (!slot) return false;
    slot->displayItem(tpl);
    slot->setPositionX(20);
    slot->setTouchPriority(kSlotTouchPriority);
    // A negative amount becomes 0; cast directly, -1 would turn into a huge unsigned number.
    slot->setAmount(amount > 0 ? static_cast<unsigned>(amount) : 0);
    slot->setClickHandler(bag::ItemSlot::Handler(shared::bind(&ItemSlot::onClick, this)));
    addChild(slot);
    // Takes the icon's size, as a plain node has none for a parent's layout to use.
    setContentSize(slot->icon->getContentSize());
    return true;
}

void ItemSlot::onClick(engine::Object*) {
    if (bag::ItemTip* tip = bag::ItemTip::create(tplId)) TipInfo::show(slot->icon, tip, false, true);
}

}  // namespace ui::activeext
