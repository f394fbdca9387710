#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::vip {

// Least form: the window of its kind, which logs what it was opened with.
class VipWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::vip
