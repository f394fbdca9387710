#pragma once

#include "engine/ProgressTo.h"

namespace scene::loading {

// Moves a bar's fill and drags an arrow along its front edge, shown once past 3 %.
class ProgressWithArrow : public engine::ProgressTo {
public:
    static constexpr float kArrowShownAbove = 3;

    static ProgressWithArrow* create(engine::Node* arrow, float duration, float percentage);
    ~ProgressWithArrow() override;

    virtual bool initWithArrow(engine::Node* arrow, float duration, float percentage);
    void update(float t) override;
    ProgressWithArrow* copy() const override;

private:
    engine::Node* arrow = nullptr;
};

}  // namespace scene::loading
