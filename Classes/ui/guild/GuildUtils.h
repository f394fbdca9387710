#pragma once

#include <vector>

namespace ui {
class BaseWindow;
}

namespace ui::guild {

// The guild helpers; so far the registry of windows that close together when the player leaves
// the guild.
class GuildUtils {
public:
    static GuildUtils* sharedGuildUtils();
    static void destroyInstance();

    void registerWindow(BaseWindow* window);
    void unRegisterWindow(BaseWindow* window);
    const std::vector<BaseWindow*>& registeredWindows() const { return windows; }

private:
    std::vector<BaseWindow*> windows;
};

}  // namespace ui::guild
