#pragma once

#include <array>

#include "dal/ComponentBase.h"

namespace entities {
class ItemInfo;
}

namespace dal {

// The items the character owns, by grid: 0-19 worn, 20-199 the bag, 200-255 the guild storehouse.
// So far only the table and the storehouse clearing the character's guild change needs.
class Bag : public ComponentBase {
public:
    static constexpr int GridCount = 350;
    static constexpr int StoreHouseFirstGrid = 200;
    static constexpr int StoreHouseLastGrid = 255;

    Bag();
    ~Bag() override;
    bool init() override { return true; }

    void clearStoreHouseGrids();

    std::array<entities::ItemInfo*, GridCount> grids{};
};

extern Bag* gBag;

}  // namespace dal
