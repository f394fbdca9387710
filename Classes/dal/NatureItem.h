#pragma once

#include <cstdint>

namespace dal {

// One group of the talent tree and where the character stands in it.
struct NatureItem {
    std::uint16_t index = 0;  // 0 the root, then in order of creation
    std::uint16_t natureId = 0;
    std::uint16_t groupId = 0;
    std::uint16_t level = 0;
    std::uint16_t needLevel = 0;  // the nature level the group needs
    bool learned = false;
    bool raisable = false;
    std::uint16_t nextNatureId = 0;
};

}  // namespace dal
