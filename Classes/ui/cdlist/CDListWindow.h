#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::cdlist {

// Least form: the window of its kind, which logs what it was opened with.
class CDListWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::cdlist
