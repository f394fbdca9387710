#include "ui/guild/SpellWindow.h"

#include "ui/OpenWindow.h"

namespace ui::guild {

SpellWindow* SpellWindow::create() { return engine::createAutoreleased<SpellWindow>(); }

void SpellWindow::open() {
    openInRunningScene<SpellWindow>();
}

bool SpellWindow::init() {
    windowsType = WINDOW_NONE;
    return initWithBackground("ui/common/window.png", true, 22, 46);
}

}  // namespace ui::guild
