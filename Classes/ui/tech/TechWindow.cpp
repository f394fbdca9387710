#include "ui/tech/TechWindow.h"

#include <string>

namespace ui::tech {

PlainFeatureWindow* TechWindow::open() {
    return openKind(WINDOW_TECH, std::string("TechWindow::open()"));
}

}  // namespace ui::tech
