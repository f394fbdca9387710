#include "ui/slave/SlaveWindow.h"

#include <string>

namespace ui::slave {

PlainFeatureWindow* SlaveWindow::open() {
    return openKind(WINDOW_SLAVE, std::string("SlaveWindow::open()"));
}

}  // namespace ui::slave
