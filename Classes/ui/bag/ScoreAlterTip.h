#pragma once

namespace ui::bag {

// The power-score change tip, counting from the old score to the new.
class ScoreAlterTip {
public:
    static void show(float seconds, int oldScore, int newScore);
};

}  // namespace ui::bag
