#include "ui/vip/VipTurn.h"

#include "engine/Log.h"

namespace ui::vip {

void VipTurn::open() { engine::log("vip lottery: open"); }

}  // namespace ui::vip
