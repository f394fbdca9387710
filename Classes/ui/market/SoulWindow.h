#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::market {

// Least form: the soul window, which only logs what it was opened with so far.
class SoulWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::market
