#pragma once

#include <cstdint>

namespace ui::bag::player {

// Another player's equipment. Not built yet: opening it is logged.
class PlayerWindow {
public:
    static void open(std::uint32_t uid);
};

}  // namespace ui::bag::player
