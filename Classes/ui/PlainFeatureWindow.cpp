#include "ui/PlainFeatureWindow.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace ui {

PlainFeatureWindow* PlainFeatureWindow::openKind(WindowsType kind, const std::string& call) {
    engine::log("%s", call.c_str());
    if (kind == WINDOW_NONE) return nullptr;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    auto* window = new PlainFeatureWindow();
    if (!window->initWithKind(kind)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    running->addChild(window);
    return window;
}

bool PlainFeatureWindow::initWithKind(WindowsType kind) {
    windowsType = kind;
    return initWithBackground("ui/common/window.png", true, 0, 0);
}

}  // namespace ui
