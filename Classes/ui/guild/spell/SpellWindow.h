#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::guild {

// Least form: the guild skills window, still to come, logs its opening.
class SpellWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::guild
