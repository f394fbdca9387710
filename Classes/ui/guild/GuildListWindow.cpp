#include "ui/guild/GuildListWindow.h"

#include "engine/Log.h"

namespace ui::guild {

void GuildListWindow::open() { engine::log("window: guild list"); }

}  // namespace ui::guild
