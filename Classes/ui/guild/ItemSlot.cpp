/*
 * Wraps the bag's item slot in a node that shows a tip when touched. create builds the picture and
 * lays a button over it, onEnter sizes the node and centres both, and onClick opens the tip. The
 * item template is kept as a bare pointer, so it must outlive the node.
 */
#include "ui/guild/ItemSlot.h"

#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

// Stands in for an item the store lacks: its icon is the default one.
const entities::ItemTpl& unknownItem() {
    static const entities::ItemTpl unknown = [] {
        entities::ItemTpl tpl;
        tpl.icon = "default.png";
        return tpl;
    }();
    return unknown;
}

}  // namespace

ItemSlot* ItemSlot::create(const entities::ItemTpl* tpl, int count) {
    auto* slot = engine::createAutoreleased<ItemSlot>();
    slot->tpl = tpl;
    slot->count = count;
    slot->name = tpl ? tpl->name : std::string();
    slot->slot = bag::ItemSlot::create();
    slot->slot->displayItem(tpl ? *tpl : unknownItem());
    // A negative count would turn into a huge unsigned amount, so it becomes 0.
    slot->slot->setAmount(count > 0 ? static_cast<unsigned>(count) : 0u);
    slot->addChild(slot->slot);
    // The empty sprite draws nothing: it only gives the button a touch area twice the slot's size.
    engine::Sprite* cover = engine::Sprite::create();
    const engine::Size size = slot->slot->getContentSize();
    cover->setContentSize(engine::Size(size.width * 2, size.height * 2));
    slot->button = Button::create(cover, nullptr, shared::bind(&ItemSlot::onClick, slot));
    slot->addChild(slot->button);
    return slot;
}

void ItemSlot::onEnter() {
    engine::Node::onEnter();
    const engine::Size size = slot->background ? slot->background->getContentSize() : slot->getContentSize();
    setContentSize(size);
    slot->setPosition(size.width / 2, size.height / 2);
    button->setPosition(size.width / 2, size.height / 2);
    setAnchorPoint(engine::Point(0, 0));
}

void ItemSlot::onClick(engine::Object*) {
    // Without a template only the click sound plays.
    if (tpl) TipInfo::show(this, bag::ItemTip::create(*tpl), true, true);
    playClickSound();
}

}  // namespace ui::guild
