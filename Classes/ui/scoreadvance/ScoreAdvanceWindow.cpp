#include "ui/scoreadvance/ScoreAdvanceWindow.h"

#include "engine/Log.h"

namespace ui::scoreadvance {

void ScoreAdvanceWindow::open() { engine::log("score advice: open"); }

}  // namespace ui::scoreadvance
