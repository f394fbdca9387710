#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::army {

// Least form: the window of its kind, which logs what it was opened with.
class ArmyWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(int tab);
};

}  // namespace ui::army
