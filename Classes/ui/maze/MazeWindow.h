#pragma once

#include "ui/PlainFeatureWindow.h"

namespace ui::maze {

// Least form: the window of its kind, which logs what it was opened with.
class MazeWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open();
};

}  // namespace ui::maze
