#include "ui/bag/ScoreAlterTip.h"

#include "engine/Log.h"

namespace ui::bag {

void ScoreAlterTip::show(float seconds, int oldScore, int newScore) {
    engine::log("score tip: %d -> %d over %.1f s", oldScore, newScore, static_cast<double>(seconds));
}

}  // namespace ui::bag
