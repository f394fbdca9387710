#pragma once

#include "engine/Action.h"

namespace scene::game {

// Shakes a node up and down around a base y, each swing smaller by the decay, every 0.1 s.
class Shake : public engine::IntervalAction {
public:
    static constexpr float Interval = 0.1f;
    static constexpr float DefaultDecay = 0.85f;
    static constexpr float StillAmplitude = 3.0f;
    static constexpr int Tag = 7001;

    // Autoreleased; a decay of 0 means the default.
    static Shake* create(float duration, float baseY, float amplitude, float decay);

    void update(float t) override;
    bool isDone() const override;
    void stop() override;

private:
    float baseY_ = 0;
    int steps_ = 0;
    int stepIndex_ = 1;
    float sum_ = 0;
    float offset_ = 0;
    float decay_ = DefaultDecay;
};

}  // namespace scene::game
