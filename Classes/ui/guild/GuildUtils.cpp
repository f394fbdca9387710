#include "ui/guild/GuildUtils.h"

#include <algorithm>

#include "ui/BaseWindow.h"
#include "ui/Button.h"

namespace ui::guild {

namespace {
GuildUtils* gGuildUtils = nullptr;
}

GuildUtils* GuildUtils::sharedGuildUtils() {
    if (!gGuildUtils) gGuildUtils = new GuildUtils();
    return gGuildUtils;
}

void GuildUtils::destroyInstance() {
    delete gGuildUtils;
    gGuildUtils = nullptr;
}

void GuildUtils::registerWindow(BaseWindow* window) {
    if (std::find(windows.begin(), windows.end(), window) == windows.end()) windows.push_back(window);
}

void GuildUtils::unRegisterWindow(BaseWindow* window) {
    if (closing) return;
    auto found = std::find(windows.begin(), windows.end(), window);
    if (found != windows.end()) windows.erase(found);
}

void GuildUtils::revmoveWindow() {
    closing = true;
    const std::vector<BaseWindow*> open = windows;  // a close handler may register a new window
    for (BaseWindow* window : open)
        if (Button* close = window->getCloseButton()) close->activate(nullptr);
}

void GuildUtils::clearWins() {
    windows.clear();
    closing = false;
}

}  // namespace ui::guild
