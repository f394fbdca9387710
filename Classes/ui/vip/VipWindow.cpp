#include "ui/vip/VipWindow.h"

namespace ui::vip {

PlainFeatureWindow* VipWindow::open() { return openKind(WINDOW_VIP, "VipWindow::open()"); }

}  // namespace ui::vip
