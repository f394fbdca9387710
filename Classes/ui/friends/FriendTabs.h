#pragma once

namespace ui::friends {

// The friend window's tabs.
enum FriendTabs {
    FRIEND_TAB_WORLD = 0,
    FRIEND_TAB_TEAM = 1,  // hidden
    FRIEND_TAB_FRIENDS = 2,
    FRIEND_TAB_GUILD = 3,
    FRIEND_TAB_PRIVATE = 4,
    FRIEND_TAB_ADD = 5,
};

}  // namespace ui::friends
