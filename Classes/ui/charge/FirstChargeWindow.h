#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::charge {

// Least form: logs what it was opened with; the window itself is still to come.
class FirstChargeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::charge
