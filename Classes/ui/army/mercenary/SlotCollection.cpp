/*
 * Creates nine list cells in a fixed grid and finds them by index or by touch. init fills slots
 * row by row, so the index divided by 3 is the row and the remainder the column; index 4 lies at
 * 38.5, 59.
 */
#include "ui/army/mercenary/SlotCollection.h"

#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/army/mercenary/ItemSlot.h"

namespace ui::army::mercenary {

namespace {

const float kColumns[] = {-103.5f, 38.5f, 180.5f};
const float kRows[] = {175, 59, -57};

}  // namespace

SlotCollection* SlotCollection::create() { return engine::createAutoreleased<SlotCollection>(); }

bool SlotCollection::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(381, 350));
    for (float y : kRows) {
        for (float x : kColumns) {
            ItemSlot* slot = ItemSlot::create(false);
            if (!slot) return false;
            slot->setPosition(x, y);
            addChild(slot);
            slots.push_back(slot);
        }
    }
    return true;
}

ItemSlot* SlotCollection::findSlot(unsigned index) const { return index < slots.size() ? slots[index] : nullptr; }

// Compares in world space and returns the first hit, empty cells included, so callers must test
// hasPlayer where it matters.
ItemSlot* SlotCollection::findSlotByTouch(engine::Touch* touch) const {
    for (ItemSlot* slot : slots) {
        const engine::Rect rect(slot->getBackground()->convertToWorldSpace(engine::Point()), slot->getContentSize());
        if (rect.containsPoint(touch->getLocation())) return slot;
    }
    return nullptr;
}

}  // namespace ui::army::mercenary
