#include "ui/maze/MazeWindow.h"

#include <string>

namespace ui::maze {

PlainFeatureWindow* MazeWindow::open() {
    return openKind(WINDOW_MAZE, std::string("MazeWindow::open()"));
}

}  // namespace ui::maze
