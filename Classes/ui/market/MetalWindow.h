#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::market {

// Least form: the gold window, which only logs what it was opened with so far.
class MetalWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::market
