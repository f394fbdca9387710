#pragma once

namespace ui::guild {

// The list of guilds to join.
class GuildListWindow {
public:
    static void open();
};

}  // namespace ui::guild
