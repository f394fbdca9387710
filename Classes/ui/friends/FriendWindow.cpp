#include "ui/friends/FriendWindow.h"

#include <string>

namespace ui::friends {

PlainFeatureWindow* FriendWindow::open(int tab, std::uint32_t playerId) {
    return openKind(WINDOW_FRIEND, "FriendWindow::open(" + std::to_string(tab) + ", " + std::to_string(playerId) + ")");
}

}  // namespace ui::friends
