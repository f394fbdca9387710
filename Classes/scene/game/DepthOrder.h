#pragma once

#include <cmath>
#include <optional>

namespace scene::game {

// The drawing order of battle figures by their height: lower is in front. Reordered only after a
// move of 15 or more, so that small steps do not shuffle the children.
class DepthOrder {
public:
    static constexpr float Step = 15.0f;

    // The new z-order when the move from the last height used calls for one.
    std::optional<int> zFor(float y) {
        if (lastY_ && std::fabs(y - *lastY_) < Step) return std::nullopt;
        lastY_ = y;
        return static_cast<int>(-y);
    }

private:
    std::optional<float> lastY_;
};

}  // namespace scene::game
