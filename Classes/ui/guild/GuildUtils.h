#pragma once

#include <vector>

namespace ui {
class BaseWindow;
}

namespace ui::guild {

// The guild helpers; so far the registry of windows that close together when the player leaves
// the guild. Between revmoveWindow and clearWins the registry holds still, so the closing walk sees
// every window once.
class GuildUtils {
public:
    static GuildUtils* sharedGuildUtils();
    static void destroyInstance();

    void registerWindow(BaseWindow* window);
    void unRegisterWindow(BaseWindow* window);
    // Presses the close button of every registered window, in registration order.
    void revmoveWindow();
    // Empties the registry and lets it change again.
    void clearWins();
    const std::vector<BaseWindow*>& registeredWindows() const { return windows; }

private:
    std::vector<BaseWindow*> windows;
    bool closing = false;
};

}  // namespace ui::guild
