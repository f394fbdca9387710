#pragma once

#include <cstdint>

#include "StepWalk.h"
#include "shared/AutoObserver.h"

// The workshop walk, on the guide area's account (level 35 opens every tab), a step every half
// second: the helmet strengthened, a gemstone inlaid in the axe and the axe washed and the result
// kept, each waiting on the server's answer, a picture a step.
class WorkshopWalk : public StepWalk {
public:
    // An answer that has not come by then ends the walk.
    static constexpr float kAnswerSeconds = 20;

    static WorkshopWalk* create();
    WorkshopWalk() : StepWalk("workshop", kAnswerSeconds) {}

private:
    Beat takeStep(int index) override;
    const char* walked() const override { return "workshop walked"; }
    bool strengthen();
    bool afterStrengthening();
    bool inlay();
    bool afterInlaying();
    bool placeForWashing();
    bool wash();
    bool afterWashing();
    bool keepWash();
    // Waits for the next answer of the workshop service.
    void expectAnswer();
    void onAnswer(std::uint16_t opcode, bool success);

    bool answered_ = false;
    bool succeeded_ = false;
    shared::AutoObserver observer_;
};
