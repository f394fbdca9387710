#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::bag {

// Least form: the window of its kind, which logs what it was opened with.
class BagWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(int tab);
};

}  // namespace ui::bag
