#include "ui/bag/player/PlayerWindow.h"

#include "engine/Log.h"

namespace ui::bag::player {

void PlayerWindow::open(std::uint32_t uid) { engine::log("player window of %u is not built yet", uid); }

}  // namespace ui::bag::player
