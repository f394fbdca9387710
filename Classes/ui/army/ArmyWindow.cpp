#include "ui/army/ArmyWindow.h"

#include <string>

namespace ui::army {

PlainFeatureWindow* ArmyWindow::open(int tab) {
    return openKind(WINDOW_ARMY, "ArmyWindow::open(" + std::to_string(tab) + ")");
}

}  // namespace ui::army
