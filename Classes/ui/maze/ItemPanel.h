#pragma once

#include "engine/Layer.h"

namespace ui::maze {

class ShopItemCell;

// One page of the maze shop: up to nine goods cells in a 3 × 3 grid.
class ItemPanel : public engine::Layer {
public:
    static constexpr int kCellsPerPage = 9;

    static ItemPanel* create();

    bool init() override;
    // Places the cell at the grid place of its index on the page.
    void addCell(ShopItemCell* cell, int index);
};

}  // namespace ui::maze
