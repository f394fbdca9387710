#pragma once

#include "engine/Node.h"

namespace engine {
class CharMapLabel;
}

namespace ui::bag {

// A short floating panel counting the power score up from its old to its new value; a second
// one replaces the first.
class ScoreAlterTip : public engine::Node {
public:
    static constexpr int kTag = 77554267;
    static constexpr float HoldSeconds = 0.5f;

    static constexpr float ChangeSeconds = 1.5f;

    static void show(float duration, int oldScore, int newScore);
    // The rule the scene monitor applies on each character update: a rise from a remembered,
    // non-zero score shows the tip unless the bag (which counts on its own) is open. Remembers now.
    static void onScoreUpdate(unsigned& remembered, unsigned now);
    ~ScoreAlterTip() override;
    virtual bool initWithDuration(float duration, int oldScore, int newScore);

    void display();
    void remove();
    engine::CharMapLabel* getDigits() const { return digits; }

private:
    float duration = 0.5f;
    int oldScore = 0;
    int newScore = 0;
    engine::CharMapLabel* digits = nullptr;
};

}  // namespace ui::bag
