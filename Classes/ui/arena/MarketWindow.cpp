#include "ui/arena/MarketWindow.h"

#include "engine/Log.h"

namespace ui::arena {

void MarketWindow::open() { engine::log("arena shop: open"); }

}  // namespace ui::arena
