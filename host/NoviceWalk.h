#pragma once

#include <cstdint>
#include <string>

#include "engine/Types.h"
#include "engine/Object.h"
#include "engine/TouchDispatcher.h"
#include "shared/function.h"

// A new character's forced tutorial by touches: a few times a second the walk looks for what the
// tutorial points at (a drama line, the nickname layer, a quest's draw button, a function card, the
// formation's drag hand, the skill tip's upgrade button, a guide's highlight, the mask's ring, a
// marked monster) and taps it through the engine's touch dispatch, logging whether the pointer let
// the tap through; at each new step a stray tap beside a pointer is logged swallowed or not, and a
// picture is left when asked. It ends past the last step.
class NoviceWalk : public engine::Object {
public:
    using Done = shared::function<void(const char*)>;
    static constexpr float kLookInterval = 0.3f;
    // After a tap the screen gets this long to answer before the next one.
    static constexpr float kTapPause = 0.9f;
    // A step that waits this long for something to tap, or twice as long in all, has failed.
    static constexpr float kStepLimitSeconds = 60;

    static NoviceWalk* create();
    // screenshots: the folder for a picture per step, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    void look(float dt);
    void onStep(std::uint32_t step);
    // One tap on what the tutorial points at; false when nothing is pointed at.
    bool act();
    bool tapDrama();
    bool name();
    bool drawQuest();
    bool closeLevelNotice();
    bool tapCard();
    bool drag();
    bool tapUpgradeTip();
    bool tapHighlight();
    bool tapRing();
    bool tapMarkedMonster();
    void tap(const engine::Point& at, const std::string& what);
    // A tap at a corner while a pointer shows: it should be swallowed.
    void strayTap();
    void picture();
    void finish(const char* outcome);

    std::string screenshots_;
    std::uint32_t step_ = UINT32_MAX;
    bool pictured_ = false;
    bool strayTried_ = false;
    float waited_ = 0;
    float pause_ = 0;
    float inStep_ = 0;
    std::uint32_t cardTapped_ = 0;
    Done done_;
};
