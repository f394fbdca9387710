#include "ui/maze/RankingWindow.h"

#include <string>

namespace ui::maze {

PlainFeatureWindow* RankingWindow::open(entities::MazeType type) {
    return openKind(WINDOW_NONE, "RankingWindow::open(" + std::to_string(unsigned(type)) + ")");
}

}  // namespace ui::maze
