#include "ui/impose/ImposeWindow.h"

#include <string>

namespace ui::impose {

PlainFeatureWindow* ImposeWindow::open() {
    return openKind(WINDOW_IMPOSE, std::string("ImposeWindow::open()"));
}

}  // namespace ui::impose
