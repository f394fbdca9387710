/*
 * Builds one selectable building slot from a fixed table and reports when it is chosen. A click
 * and a direct call both go through select, which shows the highlight and then runs the handler;
 * the handler's owner is the one that calls unSelect on the other slots.
 */
#include "ui/guild/building/LevelItem.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

struct Slot {
    std::uint32_t kind;
    const char* icon;
    const char* caption;
};

// The row number is the slot index and gives the display order, which differs from the kind: slot
// 1 has kind 5, slot 2 has kind 2.
const Slot kSlotArt[LevelItem::kSlots] = {
    {1, "ui/guild/build/guild.png", "ui/guild/upgrade_txt_level.png"},
    {5, "ui/guild/build/warehouse.png", "ui/guild/upgrade_txt_warehouse.png"},
    {2, "ui/guild/build/mall.png", "ui/guild/upgrade_txt_mall.png"},
    {3, "ui/guild/build/altar.png", "ui/guild/upgrade_txt_altar.png"},
    {4, "ui/guild/build/spell.png", "ui/guild/upgrade_txt_spell.png"},
};

}  // namespace

LevelItem* LevelItem::create() { return engine::createAutoreleased<LevelItem>(); }

std::uint32_t LevelItem::kindOf(std::uint8_t slot) { return slot < kSlots ? kSlotArt[slot].kind : 0; }

void LevelItem::setItem(std::uint8_t slot) {
    if (slot >= kSlots) return;
    // Lets the same item be set again: the old nodes go, and the pointers to them are replaced
    // below.
    removeAllChildren();
    index = slot;
    level = GuildUtils::buildingLevel(kSlotArt[slot].kind);
    button = Button::create("ui/guild/slot_weapon.png", "ui/guild/slot_weapon.png", shared::bind(&LevelItem::onClick, this));
    addChild(button);
    const engine::Size size = button->getContentSize();
    engine::Sprite* caption = FrameSprite::create(kSlotArt[slot].caption);
    caption->setPositionY(-size.height / 2 - 10);
    addChild(caption);
    addChild(FrameSprite::create(kSlotArt[slot].icon));
    highlight = FrameSprite::create("ui/guild/slot_selected.png");
    // A rebuilt slot starts without its highlight until select is called.
    highlight->setVisible(false);
    addChild(highlight);
    levelLabel = engine::Label::create(std::to_string(level), "HelveticaNeue", 18);
    levelLabel->setPosition(20, -20);
    addChild(levelLabel);
    setContentSize(size);
}

// Choosing a slot that is already highlighted still runs the handler again.
void LevelItem::select() {
    if (highlight) highlight->setVisible(true);
    onSelect(this);
}

void LevelItem::unSelect() {
    if (highlight && highlight->isVisible()) highlight->setVisible(false);
}

void LevelItem::onClick(engine::Object*) { select(); }

}  // namespace ui::guild
