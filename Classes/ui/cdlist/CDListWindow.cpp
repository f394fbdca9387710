#include "ui/cdlist/CDListWindow.h"

#include <string>

namespace ui::cdlist {

PlainFeatureWindow* CDListWindow::open() {
    return openKind(WINDOW_CDLIST, std::string("CDListWindow::open()"));
}

}  // namespace ui::cdlist
