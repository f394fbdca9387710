#include "ui/guild/GuildUtils.h"

#include <algorithm>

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
    windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace ui::guild
