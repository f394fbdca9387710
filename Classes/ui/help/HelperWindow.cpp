#include "ui/help/HelperWindow.h"

#include <string>

namespace ui::help {

PlainFeatureWindow* HelperWindow::open() {
    return openKind(WINDOW_HELPER, std::string("HelperWindow::open()"));
}

}  // namespace ui::help
