#pragma once

namespace ui::guild {

// The one entry to the guild screens: the home of a member, the guild list otherwise.
class GuildWindow {
public:
    static void open();
};

}  // namespace ui::guild
