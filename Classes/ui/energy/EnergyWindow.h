#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::energy {

// Least form: logs what it was opened with; the window itself is still to come.
class EnergyWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::energy
