#include "ui/charge/FirstChargeWindow.h"

#include <string>

namespace ui::charge {

PlainFeatureWindow* FirstChargeWindow::open() {
    return openKind(WINDOW_NONE, std::string("FirstChargeWindow::open()"));
}

}  // namespace ui::charge
