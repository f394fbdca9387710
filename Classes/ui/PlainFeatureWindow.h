#pragma once

#include <string>

#include "ui/BaseWindow.h"

namespace ui {

// The least form of a feature window that is still to be built: a window of its kind with the
// common frame and a close button; opening it logs what it was opened with.
class PlainFeatureWindow : public BaseWindow {
public:
    // Logs the call, then puts a new window of that kind on the running scene; null for a kind
    // not named yet (WINDOW_NONE), without a running scene, or when the frame does not load.
    static PlainFeatureWindow* openKind(WindowsType kind, const std::string& call);

    bool initWithKind(WindowsType kind);
};

}  // namespace ui
