#pragma once

namespace ui::weaknovice {

// Where the guide bubble puts its portrait and its bubble.
enum DirectionType : int {
    DIRECTION_LEFT_ABOVE = 0,
    DIRECTION_RIGHT_ABOVE = 1,
    DIRECTION_LEFT_BELOW = 2,
    DIRECTION_RIGHT_BELOW = 3,
};

}  // namespace ui::weaknovice
