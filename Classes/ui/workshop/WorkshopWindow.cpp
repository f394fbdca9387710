#include "ui/workshop/WorkshopWindow.h"

#include <string>

namespace ui::workshop {

PlainFeatureWindow* WorkshopWindow::open(int tab, int index) {
    return openKind(WINDOW_WORKSHOP, "WorkshopWindow::open(" + std::to_string(tab) + ", " + std::to_string(index) + ")");
}

}  // namespace ui::workshop
