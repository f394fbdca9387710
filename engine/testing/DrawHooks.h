#pragma once

#include <vector>

#include "engine/DrawLog.h"

namespace engine::testing {

// Starting a capture empties the log.
void captureDrawLog(bool on);
const std::vector<DrawLogEntry>& drawLog();
// One draw pass of the running scene, outside the frame loop.
void forceDraw();

}  // namespace engine::testing
