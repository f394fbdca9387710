#pragma once

namespace ui::scoreadvance {

// The power-score advice window; only its opening so far.
class ScoreAdvanceWindow {
public:
    static void open();
};

}  // namespace ui::scoreadvance
