/*
 * Creates an autoreleased node anchored at (0, 0), so its position is that corner and not its
 * centre.
 */
#include "engine/TableCell.h"

namespace engine {

TableCell* TableCell::create() {
    auto* cell = new TableCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool TableCell::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Point(0, 0));
    return true;
}

}  // namespace engine
