#pragma once

#include <cstdint>

namespace entities {
struct MarketGoodsInfo;
}

namespace ui::market {

// Least form of the market's buy-count dialog: it logs what it was opened with.
class BuyWindow {
public:
    static void open(const entities::MarketGoodsInfo* goods, std::uint16_t count);
};

}  // namespace ui::market
