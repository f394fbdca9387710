#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::slave {

// Least form: the window of its kind, which logs what it was opened with.
class SlaveWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::slave
