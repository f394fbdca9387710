#include "ui/vip/VipWindow.h"

#include "ui/OpenWindow.h"

namespace ui::vip {

VipWindow* VipWindow::create() { return engine::createAutoreleased<VipWindow>(); }

void VipWindow::open() { openInRunningScene<VipWindow>(); }

bool VipWindow::init() {
    windowsType = WINDOW_VIP;
    return initWithBackground("ui/common/window.png", true, 22, 46);
}

}  // namespace ui::vip
