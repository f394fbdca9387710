#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
}

namespace support {

// What a laid-out tree gets wrong, one line per fault, empty when none: every visible box under
// root must lie inside `frame` and the window, and no two visible labels may overlap.
// The contents of a scroll view count only where its view shows them; nodes in `free` and their
// subtrees are checked against the screen alone (a close button on the frame's corner).
std::vector<std::string> layoutFaults(engine::Node* root, const engine::Rect& frame,
                                      const std::vector<const engine::Node*>& free = {});

}  // namespace support
