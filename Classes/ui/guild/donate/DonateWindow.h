#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild {

// Least form: the guild donation window, still to come, logs its opening.
class DonateWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild
