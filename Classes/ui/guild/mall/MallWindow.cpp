#include "ui/guild/mall/MallWindow.h"

#include <string>

namespace ui::guild {

PlainFeatureWindow* MallWindow::open() { return openKind(WINDOW_NONE, std::string("MallWindow::open()")); }

}  // namespace ui::guild
