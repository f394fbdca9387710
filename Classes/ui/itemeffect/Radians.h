#pragma once

namespace ui::itemeffect {

// Degrees to radians with the constant the effects were tuned with (double precision).
inline double toRadians(double degrees) { return degrees * 6.2831852 / 360; }

}  // namespace ui::itemeffect
