#pragma once

#include <cstdint>

namespace dal {

// One line of a market purchase.
struct GoodsItemInfo {
    std::uint32_t goodsId = 0;
    std::uint32_t count = 0;
};

}  // namespace dal
