#include "ui/market/SoulWindow.h"

#include <string>

namespace ui::market {

PlainFeatureWindow* SoulWindow::open() { return openKind(WINDOW_SOUL, std::string("SoulWindow::open()")); }

}  // namespace ui::market
