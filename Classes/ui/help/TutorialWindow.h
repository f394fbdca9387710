#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::help {

// Least form: logs what it was opened with; the window itself is still to come.
class TutorialWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::help
