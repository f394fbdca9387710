#include "ui/guild/AltarWindow.h"

#include <string>

namespace ui::guild {

PlainFeatureWindow* AltarWindow::open() { return openKind(WINDOW_NONE, std::string("AltarWindow::open()")); }

}  // namespace ui::guild
