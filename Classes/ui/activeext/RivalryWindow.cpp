#include "ui/activeext/RivalryWindow.h"

#include <string>

namespace ui::activeext {

PlainFeatureWindow* RivalryWindow::open() { return openKind(WINDOW_NONE, std::string("RivalryWindow::open()")); }

}  // namespace ui::activeext
