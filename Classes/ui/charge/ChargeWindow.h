#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::charge {

// Least form: the window of its kind, which logs what it was opened with.
class ChargeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::charge
