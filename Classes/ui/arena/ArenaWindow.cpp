#include "ui/arena/ArenaWindow.h"

#include <string>

namespace ui::arena {

PlainFeatureWindow* ArenaWindow::open(bool fromMap) {
    return openKind(WINDOW_ARENA, "ArenaWindow::open(" + std::to_string(fromMap) + ")");
}

}  // namespace ui::arena
