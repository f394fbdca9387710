#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::help {

// Least form: the window of its kind, which logs what it was opened with.
class HelperWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::help
