#include "ui/guild/GuildWindow.h"

#include <string>

namespace ui::guild {

PlainFeatureWindow* GuildWindow::open() {
    return openKind(WINDOW_NONE, std::string("GuildWindow::open()"));
}

}  // namespace ui::guild
