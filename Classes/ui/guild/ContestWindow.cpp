/*
 * Builds a window from a background and a title, with init giving up before the title is added if
 * the background setup fails.
 */
#include "ui/guild/ContestWindow.h"

#include "ui/OpenWindow.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

ContestWindow* ContestWindow::open() { return openWindow<ContestWindow>(); }

ContestWindow* ContestWindow::create() { return engine::createAutoreleased<ContestWindow>(); }

bool ContestWindow::init() {
    if (!initWithBackground("ui/guild/contest_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/contest_title.png");
    return true;
}

}  // namespace ui::guild
