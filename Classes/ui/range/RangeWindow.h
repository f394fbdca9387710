#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::range {

// Least form: the window of its kind, which logs what it was opened with.
class RangeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::range
