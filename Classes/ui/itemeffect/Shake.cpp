/*
 * Flips the target around its rest height in steps timed by the elapsed time, not by the progress
 * given to update. Each step reverses and scales the offset. The action ends with its duration,
 * its step count or a small offset, and stopping puts the target back.
 */
#include "ui/itemeffect/Shake.h"

#include <cmath>

#include "engine/Node.h"

namespace ui::itemeffect {

namespace {
constexpr float DefaultDamping = 0.85f;
constexpr float StillAmplitude = 3;
}  // namespace

Shake* Shake::create(float duration, float amplitude, float damping) {
    return engine::createAutoreleased<Shake>(duration, amplitude, damping);
}

bool Shake::init(float duration, float startAmplitude, float withDamping) {
    setDuration(duration);
    amplitude = startAmplitude;
    stepLength = 0.1f;
    // Truncated, and stepIndex starts at 1: 0.5 s gives a count of 5, reached after four jumps.
    stepCount = static_cast<unsigned>(duration / 0.1);
    stepIndex = 1;
    elapsed = 0;
    damping = withDamping == 0 ? DefaultDamping : withDamping;
    return true;
}

void Shake::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    baseY = target->getPositionY();
}

void Shake::update(float) {
    elapsed = getElapsed();
    // Steps fall on frame times, so they are compared at the clock's resolution.
    if (elapsed + kTimeTolerance < stepIndex * static_cast<double>(stepLength)) return;
    ++stepIndex;
    // From 10 with a damping of 0.85 the offsets are -8.5, 7.2, -6.1 and so on; the eighth, about
    // 2.7, falls below StillAmplitude.
    amplitude = -amplitude * damping;
    getTarget()->setPositionY(baseY + amplitude);
}

bool Shake::isDone() const {
    return engine::IntervalAction::isDone() || stepIndex >= stepCount || std::fabs(amplitude) < StillAmplitude;
}

void Shake::stop() {
    if (getTarget()) getTarget()->setPositionY(baseY);
    engine::IntervalAction::stop();
}

}  // namespace ui::itemeffect
