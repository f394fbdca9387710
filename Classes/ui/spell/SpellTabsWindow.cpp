#include "ui/spell/SpellTabsWindow.h"

#include <string>

namespace ui::spell {

PlainFeatureWindow* SpellTabsWindow::open() {
    return openKind(WINDOW_NONE, std::string("SpellTabsWindow::open()"));
}

}  // namespace ui::spell
