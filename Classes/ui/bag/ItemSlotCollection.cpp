/*
 * Lays out a fixed page of item cells and finds one of them by index or by touch. The cells are
 * created in init, row by row from the top left, and both look-ups rely on that order.
 */
#include "ui/bag/ItemSlotCollection.h"

#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/bag/ItemSlot.h"

namespace ui::bag {

namespace {

constexpr int Rows = 3;
constexpr int Columns = 4;
constexpr float Step = 97;
// Centre of the top left slot. Row 2, column 3 lands at x -109.5 + 291 = 181.5 and y 143 - 194 =
// -51.
const engine::Point FirstSlot(-109.5f, 143);

}  // namespace

ItemSlotCollection* ItemSlotCollection::create() { return engine::createAutoreleased<ItemSlotCollection>(); }

bool ItemSlotCollection::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(383, 286));
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            ItemSlot* slot = ItemSlot::create();
            if (!slot) return false;
            slot->displayLocked();
            slot->setPosition(FirstSlot + engine::Point(Step * column, -Step * row));
            addChild(slot);
            slots.push_back(slot);
        }
    }
    return true;
}

// The index is row * 4 + column, so 6 is the third slot of the second row.
ItemSlot* ItemSlotCollection::findSlot(unsigned index) const { return index < slots.size() ? slots[index] : nullptr; }

ItemSlot* ItemSlotCollection::findSlotByTouch(engine::Touch* touch) const {
    const engine::Point location = touch->getLocation();
    for (ItemSlot* slot : slots) {
        // The rectangle starts at the background's lower left corner in world space but takes the
        // slot's own unscaled size, so it fits only while the page is drawn at scale 1.
        const engine::Rect rect(slot->background->convertToWorldSpace(engine::Point()), slot->getContentSize());
        if (rect.containsPoint(location)) return slot;
    }
    return nullptr;
}

}  // namespace ui::bag
