#pragma once

namespace ui::novice {

// The ring the tutorial mask draws around what it points at; 0 hides it.
enum CircleEffect : int {
    CIRCLE_EFFECT_NONE = 0,
    CIRCLE_EFFECT_1 = 1,
    CIRCLE_EFFECT_2 = 2,
    CIRCLE_EFFECT_3 = 3,
    CIRCLE_EFFECT_4 = 4,
    CIRCLE_EFFECT_5 = 5,
};

}  // namespace ui::novice
