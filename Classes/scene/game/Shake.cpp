/*
 * Swings a node between the two sides of a base height, ending when the time or the steps are used
 * up or the swing has become small. stop then puts the node back on the base height.
 */
#include "scene/game/Shake.h"

#include <cmath>

#include "engine/Node.h"

namespace scene::game {

Shake* Shake::create(float duration, float baseY, float amplitude, float decay) {
    auto* shake = new Shake();
    shake->setDuration(duration);
    shake->baseY_ = baseY;
    shake->steps_ = static_cast<int>(duration / Interval);
    shake->offset_ = amplitude;
    shake->decay_ = decay == 0 ? DefaultDecay : decay;
    return engine::autoreleased(shake);
}

void Shake::update(float t) {
    sum_ += t;
    if (sum_ < static_cast<float>(stepIndex_) * Interval) return;
    ++stepIndex_;
    // The sign flips each step: an amplitude of 10 with decay 0.85 gives -8.5, then 7.225.
    offset_ = -offset_ * decay_;
    if (engine::Node* target = getTarget()) target->setPositionY(baseY_ + offset_);
}

bool Shake::isDone() const {
    return engine::IntervalAction::isDone() || stepIndex_ >= steps_ || std::fabs(offset_) < StillAmplitude;
}

void Shake::stop() {
    if (engine::Node* target = getTarget()) target->setPositionY(baseY_);
    engine::IntervalAction::stop();
}

}  // namespace scene::game
