#include "ui/workshop/WorkshopWindow.h"

#include "ui/OpenWindow.h"

namespace ui::workshop {

WorkshopWindow* WorkshopWindow::create() { return engine::createAutoreleased<WorkshopWindow>(); }

void WorkshopWindow::open(int tab, int productMenu) {
    if (WorkshopWindow* window = openInRunningScene<WorkshopWindow>()) {
        window->tab = tab;
        window->productMenu = productMenu;
    }
}

bool WorkshopWindow::init() {
    windowsType = WINDOW_WORKSHOP;
    return initWithBackground("ui/common/window.png", true, 22, 46);
}

}  // namespace ui::workshop
