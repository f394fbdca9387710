#include "ui/fb/FbWindow.h"

#include <string>

namespace ui::fb {

PlainFeatureWindow* FbWindow::open() {
    return openKind(WINDOW_NONE, std::string("FbWindow::open()"));
}

}  // namespace ui::fb
