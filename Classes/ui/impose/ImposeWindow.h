#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::impose {

// Least form: the window of its kind, which logs what it was opened with.
class ImposeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::impose
