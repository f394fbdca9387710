#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::market {

// Least form: the window of its kind, which logs what it was opened with.
class MarketWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::market
