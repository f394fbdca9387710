#pragma once

#include <cstdint>

namespace engine {
class Node;
}

namespace entities {
struct HoroscopeTpl;
}

namespace ui::horoscope {

// The arithmetic the merge proposals share: what a consumed star gives, how far a kept star
// climbs, and the confirm text.
class StarMerge {
public:
    // Fodder stars (ids up to 100) only feed merges.
    static bool isFodder(std::uint16_t tplid) { return tplid <= 100; }
    // The experience needed for a level; 0 without its row.
    static std::int64_t levelNeed(const entities::HoroscopeTpl& tpl, std::uint16_t level);
    static bool hasLevel(const entities::HoroscopeTpl& tpl, std::uint16_t level);
    // Its experience, its template's and every level it climbed, from its level down to lowest.
    static std::int64_t consumedValue(const entities::HoroscopeTpl& tpl, std::uint16_t level, std::uint32_t experience,
                                      std::uint16_t lowest);
    // The level reached from level with rest experience, one step per following row it covers.
    static std::uint16_t predictLevel(const entities::HoroscopeTpl& tpl, std::uint16_t level, std::int64_t rest);
    // The confirm box content: an optional lead text, the kept star's name in its colour, and
    // the sum with the predicted level when it rises.
    static engine::Node* confirmContent(const char* leadKey, const entities::HoroscopeTpl& kept, std::int64_t sum,
                                        std::uint16_t predicted, std::uint16_t current);
};

}  // namespace ui::horoscope
