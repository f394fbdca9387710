#include "ui/vip/VipWindow.h"

#include <string>

namespace ui::vip {

PlainFeatureWindow* VipWindow::open() {
    return openKind(WINDOW_VIP, std::string("VipWindow::open()"));
}

}  // namespace ui::vip
