#pragma once

#include "scene/game/UIDamageText.h"

namespace scene::game {

// The amount of a critical hit: badge and digits slide in from a third of the window each side.
class UICritText : public UIDamageText {
public:
    static constexpr float SlideTime = 0.2f;
    static constexpr float NumberX = -40;
    static constexpr float NumberY = -13;

    static UICritText* create(const std::string& amount);
    using UIDamageText::init;
    bool init(const std::string& amount);
    void onEnter() override;
};

}  // namespace scene::game
