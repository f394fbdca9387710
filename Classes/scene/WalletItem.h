#pragma once

#include <cstdint>

namespace scene {

// One wallet gain for the main menu's fly-out: kind 1 gold, 2 soul, 3 crystal, 4 diamonds,
// 5 bound diamonds, 6 guild donation reward.
struct WalletItem {
    unsigned kind = 0;
    std::uint32_t amount = 0;
};

}  // namespace scene
