#include "ui/market/MetalWindow.h"

#include <string>

namespace ui::market {

PlainFeatureWindow* MetalWindow::open() { return openKind(WINDOW_METAL, std::string("MetalWindow::open()")); }

}  // namespace ui::market
