#pragma once

#include <cstdint>

namespace entities {

class ItemTpl;

// One goods line of the market.
struct MarketGoodsInfo {
    enum Flag : uint8_t { FLAG_NEW = 1, FLAG_HOT = 2, FLAG_FEATURED = 4 };  // featured: also on tab 0

    const ItemTpl* item = nullptr;
    uint8_t flags = 0;
    uint16_t buyLimit = 0;
    uint32_t price = 0;  // diamonds per piece
    uint16_t tab = 0;    // the server's page, from 0
};

}  // namespace entities
