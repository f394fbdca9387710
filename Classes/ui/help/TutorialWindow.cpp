#include "ui/help/TutorialWindow.h"

#include <string>

namespace ui::help {

PlainFeatureWindow* TutorialWindow::open() {
    return openKind(WINDOW_NONE, std::string("TutorialWindow::open()"));
}

}  // namespace ui::help
