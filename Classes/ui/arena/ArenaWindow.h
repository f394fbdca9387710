#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::arena {

// Least form: the window of its kind, which logs what it was opened with.
class ArenaWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(bool fromMap);
};

}  // namespace ui::arena
