#include "ui/charge/ChargeWindow.h"

#include <string>

namespace ui::charge {

PlainFeatureWindow* ChargeWindow::open() {
    return openKind(WINDOW_CHARGE, std::string("ChargeWindow::open()"));
}

}  // namespace ui::charge
