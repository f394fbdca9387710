#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::tech {

// Least form: the window of its kind, which logs what it was opened with.
class TechWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::tech
