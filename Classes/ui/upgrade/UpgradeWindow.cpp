#include "ui/upgrade/UpgradeWindow.h"

#include <string>

namespace ui::upgrade {

PlainFeatureWindow* UpgradeWindow::open(std::uint32_t buildingType) {
    return openKind(WINDOW_UPGRADE, "UpgradeWindow::open(" + std::to_string(buildingType) + ")");
}

}  // namespace ui::upgrade
