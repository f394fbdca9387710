#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace ui {

// A bar filling from left to right over a background, with an optional value label.
class ProgressBar : public engine::Node {
public:
    static ProgressBar* create(engine::Sprite* background, engine::Sprite* fill, float percentage);

    using engine::Node::init;
    virtual engine::ProgressTimer* getProgressTimer() const { return progressTimer; }
    // The percentage rounded down, 0 for a maximum of 0; the label "value / maximum ( p% )" shows
    // exactly when asked for.
    virtual void updateProgress(float value, float maximum, bool showLabel);
    // The same fill with the given label text; the label's visibility stays.
    virtual void updateProgress(float value, float maximum, const char* text);
    virtual bool initWithPercentage(engine::Sprite* background, engine::Sprite* fill, float percentage);

    engine::Label* getValueLabel() const { return valueLabel; }

private:
    float fill(float value, float maximum);

    engine::ProgressTimer* progressTimer = nullptr;
    engine::Label* valueLabel = nullptr;
};

}  // namespace ui
