#pragma once

#include <cstddef>

#include "StepWalk.h"

// The hero stars walk, on the guide area's account (its server divines), a step every half
// second: the divination window, a divination at the stage's source, every result picked into the
// star bag, then the star bag itself, a picture a step.
class StarsWalk : public StepWalk {
public:
    // An answer that has not come by then ends the walk.
    static constexpr float kAnswerSeconds = 20;

    static StarsWalk* create();
    StarsWalk() : StepWalk("stars", kAnswerSeconds) {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "stars walked"; }
    bool openDivination();
    bool divine();
    bool afterDivining();
    bool afterPicking();
    bool openStarBag();

    std::size_t results_ = 0;
};
