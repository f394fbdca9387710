#include "ui/vip/VipWindow.h"

#include "engine/Log.h"

namespace ui::vip {

void VipWindow::open() { engine::log("vip window: open"); }

}  // namespace ui::vip
