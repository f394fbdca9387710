/*
 * Builds the grid of empty cells once in init and finds them by index or by touch; both lookups go
 * through the same cells vector, in the order of creation.
 */
#include "ui/workshop/SlotCollection.h"

#include "ui/workshop/WorkshopItemCell.h"
#include "ui/workshop/WorkshopParts.h"

namespace ui::workshop {

namespace {

constexpr float Xs[] = {-109.5f, -12.5f, 84.5f, 181.5f};
constexpr float Ys[] = {143, 46, -51};

}  // namespace

SlotCollection* SlotCollection::create() { return engine::createAutoreleased<SlotCollection>(); }

bool SlotCollection::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(383, 286));
    // Rows are the outer loop, so an index is row * 4 + column. Index 6 is row 1, column 2, at
    // (84.5, 46).
    for (float y : Ys) {
        for (float x : Xs) {
            WorkshopItemCell* cell = WorkshopItemCell::create();
            if (!cell) return false;
            cell->displayEmpty();
            cell->setPosition(x, y);
            addChild(cell);
            cells.push_back(cell);
        }
    }
    return true;
}

WorkshopItemCell* SlotCollection::findSlot(unsigned index) const { return index < cells.size() ? cells[index] : nullptr; }

WorkshopItemCell* SlotCollection::findSlotByTouch(engine::Touch* touch) const {
    for (WorkshopItemCell* cell : cells) {
        if (slotHolds(*cell, touch)) return cell;
    }
    return nullptr;
}

}  // namespace ui::workshop
