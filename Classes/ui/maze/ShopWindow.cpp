#include "ui/maze/ShopWindow.h"

#include "engine/Log.h"

namespace ui::maze {

void ShopWindow::open(bool fetch) { engine::log("maze shop: open %d", fetch ? 1 : 0); }

}  // namespace ui::maze
