#pragma once

namespace ui::itemeffect {

// Degrees to radians with the constant the effects were tuned with (double precision).
inline double toRadians(double degrees) { return degrees * 6.2831852 / 360; }

// An autoreleased action of kind T set up by its initWithDuration.
template <class T, class... Args>
T* madeWithDuration(Args... args) {
    T* action = new T();
    action->initWithDuration(args...);
    action->autorelease();
    return action;
}

}  // namespace ui::itemeffect
