#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Touch;
}

namespace ui::workshop {

class WorkshopItemCell;

// One page of the workshop's item list: twelve cells in three rows of four.
class SlotCollection : public engine::Node {
public:
    static constexpr unsigned CellCount = 12;

    static SlotCollection* create();
    bool init() override;

    // Null when the index is past the last cell.
    WorkshopItemCell* findSlot(unsigned index) const;
    // The first cell under the touch; null outside every cell.
    WorkshopItemCell* findSlotByTouch(engine::Touch* touch) const;

private:
    std::vector<WorkshopItemCell*> cells;
};

}  // namespace ui::workshop
