#include "ui/guild/donate/DonateWindow.h"

#include <string>

namespace ui::guild {

PlainFeatureWindow* DonateWindow::open() { return openKind(WINDOW_NONE, std::string("DonateWindow::open()")); }

}  // namespace ui::guild
