#include "ui/guild/building/UpgradeWindow.h"

#include <string>

namespace ui::guild {

PlainFeatureWindow* UpgradeWindow::open() { return openKind(WINDOW_NONE, std::string("UpgradeWindow::open()")); }

}  // namespace ui::guild
