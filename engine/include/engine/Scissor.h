#pragma once

#include "engine/Types.h"

namespace engine {

// The one scissor of the screen, in world points. It lives outside the frame view so that
// clipping works also when no view is set (tests); scissors do not nest: setting one replaces
// the rectangle, switching off ends it.
class Scissor {
public:
    static void setRect(const Rect& rect);
    static void setEnabled(bool enabled);
    static bool isEnabled();
    static const Rect& getRect();
};

}  // namespace engine
