#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::workshop {

// Least form: the window of its kind, which logs what it was opened with.
class WorkshopWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(int tab, int index);
};

}  // namespace ui::workshop
