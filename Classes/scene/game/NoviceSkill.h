#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace scene::game {

class SpellGrid;
class UIMenuLayer;

// The battle's tutorial: pauses the battle on the server, points the mask at the HUD button the
// player must press and resumes the battle once it is pressed.
class NoviceSkill : public engine::Node {
public:
    static constexpr float kCheckDelay = 0.5f;
    static constexpr float kArrowY = 90;

    static NoviceSkill* create(UIMenuLayer& bar);
    using engine::Node::init;
    bool init(UIMenuLayer& bar);
    void onEnter() override;

    void checkNovice();
    void onDramaCallback(signed char code);
    void onGainSkill();
    void onClick();
    void noviceAutoFightEnd();

    UIMenuLayer* getBar() const { return bar_; }

private:
    void scheduledCheck(float dt);
    // False when the bar has no such button.
    bool spellLesson(std::size_t index);
    void otherStep();
    void noviceAutoFight();

    // Where the auto-fight card's icon flies: the button, in world coordinates.
    engine::Point autoButtonPoint() const;

    UIMenuLayer* bar_ = nullptr;
    shared::AutoObserver observer_;
    // The auto-fight card while it lives.
    std::uint32_t cardId_ = 0;
};

}  // namespace scene::game
