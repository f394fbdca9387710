#include "ui/updateresource/UpdateResourceWindow.h"

#include <string>

namespace ui::updateresource {

PlainFeatureWindow* UpdateResourceWindow::open() {
    return openKind(WINDOW_NONE, std::string("UpdateResourceWindow::open()"));
}

}  // namespace ui::updateresource
