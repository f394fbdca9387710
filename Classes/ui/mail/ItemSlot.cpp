/*
 * Shows one mail attachment by wrapping the bag's item cell and adding a name label. create runs
 * init and initItem and returns either a finished node or null. A tap on the inner cell comes back
 * to onSlotClick, which builds the tip from the stored tplid.
 */
#include "ui/mail/ItemSlot.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::mail {

ItemSlot* ItemSlot::create(const entities::ItemTpl& tpl, unsigned count) {
    auto* node = new ItemSlot();
    if (!node->init() || !node->initItem(tpl, count)) {
        // Not yet autoreleased at this point, so a failed node has to be deleted by hand.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ItemSlot::initItem(const entities::ItemTpl& tpl, unsigned count) {
    tplid = tpl.tplid;
    slot = ui::bag::ItemSlot::create();
    if (!slot) return false;
    slot->displayItem(tpl);
    slot->setPositionX(20);
    slot->setTouchPriority(-128);
    slot->setAmount(count);
    slot->setClickHandler(shared::bind(&ItemSlot::onSlotClick, this));
    addChild(slot);
    engine::Label* name = engine::Label::create(tpl.name, "HelveticaNeue", 20, engine::Size(175, 0),
                                                engine::TextHAlignment::Left);
    name->setAnchorPoint(engine::Point(0, 0.5f));
    name->setPosition(30, -20);
    addChild(name);
    // Takes the size of the cell's background, when there is one; the name label does not count
    // towards it.
    if (slot->background) setContentSize(slot->background->getContentSize());
    return true;
}

void ItemSlot::onSlotClick(engine::Object*) {
    if (ui::bag::ItemTip* tip = ui::bag::ItemTip::create(tplid)) TipInfo::show(slot, tip, false, true);
}

}  // namespace ui::mail
