#include "testing/DrawHooks.h"

#include "engine/Director.h"
#include "engine/Scene.h"

namespace engine::testing {

void captureDrawLog(bool on) {
    if (on) DrawLog::clear();
    DrawLog::setCapturing(on);
}

const std::vector<DrawLogEntry>& drawLog() { return DrawLog::entries(); }

void forceDraw() {
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->visit();
}

}  // namespace engine::testing
