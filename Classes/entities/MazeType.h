#pragma once

#include <cstdint>

namespace entities {

// The two mazes; one byte on the wire.
enum MazeType : uint32_t { MAZE_TYPE_1 = 1, MAZE_TYPE_2 = 2 };

}  // namespace entities
