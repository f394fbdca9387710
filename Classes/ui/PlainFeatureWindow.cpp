/*
 * Opens a bare window of a given kind: openKind logs the call even when it then refuses
 * WINDOW_NONE, and initWithKind stores the kind before building the frame.
 */
#include "ui/PlainFeatureWindow.h"

#include "engine/Log.h"
#include "ui/OpenWindow.h"

namespace ui {

PlainFeatureWindow* PlainFeatureWindow::openKind(WindowsType kind, const std::string& call) {
    engine::log("%s", call.c_str());
    if (kind == WINDOW_NONE) return nullptr;
    return openWindow<PlainFeatureWindow>(&PlainFeatureWindow::initWithKind, kind);
}

bool PlainFeatureWindow::initWithKind(WindowsType kind) {
    windowsType = kind;
    return initWithBackground("ui/common/window.png", true, 0, 0);
}

}  // namespace ui
