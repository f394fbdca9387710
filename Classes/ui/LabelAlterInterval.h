#pragma once

#include "engine/Action.h"

namespace engine {
class CharMapLabel;
}

namespace ui {

// Counts a character-map number label from one integer to another over the duration, one number
// per update at most, and ends on the last value.
class LabelAlterInterval : public engine::IntervalAction {
public:
    static LabelAlterInterval* create(float seconds, int begin, int end);

    bool initWithDuration(float seconds, int begin, int end);
    // Any target but a character-map label is left alone (logged).
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    void show(int value);

    int beginValue = 0;
    int deltaValue = 0;
    int stepCount = 0;
    engine::CharMapLabel* label = nullptr;
};

}  // namespace ui
