#pragma once

#include <cstdint>

namespace dal {

// One way of growing stronger and how far the character has used it.
struct ScoreAdvanceEntry {
    std::uint32_t kind = 0;  // 0-7
    std::uint16_t level = 0;  // the character level that shows it
    std::uint32_t percentage = 0;  // 0-100
};

}  // namespace dal
