#include "ui/maze/MazeSweepWindow.h"

#include <string>

#include "entities/MazeInfo.h"

namespace ui::maze {

PlainFeatureWindow* MazeSweepWindow::open(const entities::MazeInfo& maze, bool useKey) {
    return openKind(WINDOW_NONE, "MazeSweepWindow::open(" + std::to_string(unsigned(maze.mazeType)) + ", " +
                                     std::to_string(useKey ? 1 : 0) + ")");
}

}  // namespace ui::maze
