#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::fb {

// Least form: logs what it was opened with; the window itself is still to come.
class FbWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::fb
