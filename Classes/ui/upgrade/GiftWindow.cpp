#include "ui/upgrade/GiftWindow.h"

#include <string>

namespace ui::upgrade {

PlainFeatureWindow* GiftWindow::open() {
    return openKind(WINDOW_NONE, std::string("GiftWindow::open()"));
}

}  // namespace ui::upgrade
