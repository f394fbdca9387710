#include "ui/tech/TechWindow.h"

#include "ui/OpenWindow.h"

namespace ui::tech {

TechWindow* TechWindow::create() { return engine::createAutoreleased<TechWindow>(); }

void TechWindow::open() {
    openInRunningScene<TechWindow>();
}

bool TechWindow::init() {
    windowsType = WINDOW_TECH;
    return initWithBackground("ui/common/window.png", true, 22, 46);
}

}  // namespace ui::tech
