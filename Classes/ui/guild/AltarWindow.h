#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild {

// Least form: the guild altar, still to come, logs its opening.
class AltarWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild
