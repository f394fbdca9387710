#include "ui/charge/ChargeWindow.h"

#include "engine/Log.h"

namespace ui::charge {

void ChargeWindow::open() { engine::log("recharge window asked"); }

}  // namespace ui::charge
