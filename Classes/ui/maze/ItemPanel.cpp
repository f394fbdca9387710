/*
 * Places shop cells by index, row by row.
 */
#include "ui/maze/ItemPanel.h"

#include "ui/maze/ShopItemCell.h"

namespace ui::maze {

ItemPanel* ItemPanel::create() { return engine::createAutoreleased<ItemPanel>(); }

bool ItemPanel::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(870, 390));
    return true;
}

void ItemPanel::addCell(ShopItemCell* cell, int index) {
    // Index 4 is column 1, row 1: x = 280 - 400 = -120, y = 60 - 130 = -70.
    cell->setPosition(float(index % 3) * 280 - 400, 60 - float(index / 3) * 130);
    addChild(cell);
}

}  // namespace ui::maze
