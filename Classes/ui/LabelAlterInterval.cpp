/*
 * Steps a label through whole numbers as the progress t grows, then writes the final one on stop.
 * startWithTarget resets the step and finds the label; without one the steps advance but show
 * nothing.
 */
#include "ui/LabelAlterInterval.h"

#include <string>

#include "engine/CharMapLabel.h"
#include "engine/Log.h"

namespace ui {

LabelAlterInterval* LabelAlterInterval::create(float seconds, int begin, int end) {
    auto* action = new LabelAlterInterval();
    action->initWithDuration(seconds, begin, end);
    action->autorelease();
    return action;
}

bool LabelAlterInterval::initWithDuration(float seconds, int begin, int end) {
    setDuration(seconds);
    beginValue = begin;
    deltaValue = end - begin;
    return true;
}

void LabelAlterInterval::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    stepCount = 0;
    label = dynamic_cast<engine::CharMapLabel*>(target);
    if (label == nullptr) engine::log("counting action: the target is no character-map label, nothing counted");
}

void LabelAlterInterval::update(float t) {
    // A floating quotient: in integers it stays 0 and the count would end in the first frames.
    if (deltaValue == 0 || t <= static_cast<float>(stepCount) / static_cast<float>(deltaValue)) return;
    // From 5 to 8 the thresholds are 0, 1/3 and 2/3, showing 5, 6 and 7; a count down divides two
    // negatives, so its thresholds rise too.
    show(beginValue + stepCount);
    stepCount += deltaValue > 0 ? 1 : -1;
}

void LabelAlterInterval::stop() {
    // Must come before label is cleared; it also covers numbers not reached when updates were too
    // few.
    show(beginValue + deltaValue);
    label = nullptr;
    engine::IntervalAction::stop();
}

void LabelAlterInterval::show(int value) {
    if (label) label->setText(std::to_string(value));
}

}  // namespace ui
