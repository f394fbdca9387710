#include "ui/energy/EnergyWindow.h"

#include <string>

namespace ui::energy {

PlainFeatureWindow* EnergyWindow::open() {
    return openKind(WINDOW_NONE, std::string("EnergyWindow::open()"));
}

}  // namespace ui::energy
