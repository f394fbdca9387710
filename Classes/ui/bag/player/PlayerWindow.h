#pragma once

#include <cstdint>

namespace ui::bag::player {

// Another player's equipment and profile.
class PlayerWindow {
public:
    static void open(std::uint32_t uid);
};

}  // namespace ui::bag::player
