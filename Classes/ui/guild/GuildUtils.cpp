#include "ui/guild/GuildUtils.h"

namespace ui::guild {

GuildUtils* GuildUtils::sharedGuildUtils() {
    static GuildUtils utils;
    return &utils;
}

// No guild window registers yet.
void GuildUtils::revmoveWindow() {}

void GuildUtils::clearWins() {}

}  // namespace ui::guild
