#include "ui/vip/VipWindow.h"

#include "engine/Log.h"

namespace ui::vip {

void VipWindow::open() { engine::log("vip window: not available in this build"); }

}  // namespace ui::vip
