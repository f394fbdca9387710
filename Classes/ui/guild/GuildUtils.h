#pragma once

namespace ui::guild {

// The registry of open guild windows.
class GuildUtils {
public:
    static GuildUtils* sharedGuildUtils();

    // Closes every registered guild window.
    void revmoveWindow();
    // Empties the registry and ends the suspension of removals.
    void clearWins();
};

}  // namespace ui::guild
