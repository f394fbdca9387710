#include "dal/Bag.h"

#include "entities/ItemInfo.h"

namespace dal {

Bag* gBag = nullptr;

Bag::Bag() { gBag = this; }

Bag::~Bag() {
    for (entities::ItemInfo*& item : grids) {
        delete item;
        item = nullptr;
    }
    gBag = nullptr;
}

void Bag::clearStoreHouseGrids() {
    for (int grid = StoreHouseFirstGrid; grid <= StoreHouseLastGrid; ++grid) {
        delete grids[grid];
        grids[grid] = nullptr;
    }
}

}  // namespace dal
