#pragma once

#include <cstdint>

#include "ui/ClickableNode.h"

namespace ui {
class BaseWindow;
class ScrollLabel;
class Scale9Button;
}  // namespace ui

namespace ui::bag {

// What the sell and the use window share: the frame with its title, the count wheel and the two
// text buttons at the foot.
bool initStackFrame(BaseWindow& window, const char* titleFile, float titleY);
ScrollLabel* addCountWheel(BaseWindow& window, std::uint16_t stack, float y);
Scale9Button* addFootButton(BaseWindow& window, const char* key, float x, const ClickableNode::Handler& handler);

}  // namespace ui::bag
