#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::spell {

// Least form: logs what it was opened with; the window itself is still to come.
class SpellTabsWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::spell
