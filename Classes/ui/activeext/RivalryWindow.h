#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::activeext {

// Least form: the rivalry window, which only logs what it was opened with so far.
class RivalryWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::activeext
