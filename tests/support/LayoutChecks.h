#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
}

namespace ui {
class BaseWindow;
}

namespace support {

// What a laid-out tree gets wrong, one line per fault, empty when none: every visible box under
// root must lie inside `frame` and the window, and no two visible labels may overlap.
// The contents of a scroll view count only where its view shows them, and those of a table's cell
// must stay within its row along the table's axis; nodes in `free` and their
// subtrees are checked against the screen alone (a close button on the frame's corner).
std::vector<std::string> layoutFaults(engine::Node* root, const engine::Rect& frame,
                                      const std::vector<const engine::Node*>& free = {});

// The same for a window: its background is the frame and its close button, on the frame's corner,
// answers to the screen alone. A window that did not open is a fault too.
std::vector<std::string> windowLayoutFaults(ui::BaseWindow* shown);

// The sample art as the demo draws it: strict resources found in the sample image folder.
void useSampleArt();

}  // namespace support
