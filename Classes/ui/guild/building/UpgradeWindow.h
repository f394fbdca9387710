#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild {

// Least form: the guild building upgrade window, still to come, logs its opening.
class UpgradeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild
