#pragma once

#include "engine/RgbaNode.h"

namespace entities {
class SpellTpl;
}

namespace scene::game {

// The title of a spell the own hero plays, with two streaks crossing it; gone after 2 s.
class SpellText : public engine::RgbaNode {
public:
    static constexpr float ShowTime = 2.0f;
    static constexpr float FadeTime = 0.3f;

    static SpellText* createWithTpl(const entities::SpellTpl& spell);
    // The number of its icon and title pictures: the group, with 1002, 2002 and 3002 as 100.
    static unsigned iconNumber(const entities::SpellTpl& spell);
    bool initWithTpl(const entities::SpellTpl& spell);
    void removeSelf(float);

private:
    engine::Node* background_ = nullptr;
    engine::Node* name_ = nullptr;
};

}  // namespace scene::game
