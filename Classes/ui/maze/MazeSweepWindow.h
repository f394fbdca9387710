#pragma once

#include "ui/PlainFeatureWindow.h"

namespace entities {
class MazeInfo;
}

namespace ui::maze {

// Least form of the maze sweep dialog: it logs what it was opened with.
class MazeSweepWindow : public PlainFeatureWindow {
public:
    static PlainFeatureWindow* open(const entities::MazeInfo& maze, bool useKey);
};

}  // namespace ui::maze
