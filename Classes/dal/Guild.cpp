#include "dal/Guild.h"

#include "dal/Novice.h"

namespace dal {

Guild* gGuild = nullptr;

Guild::Guild() { gGuild = this; }

Guild::~Guild() { gGuild = nullptr; }

void Guild::checkIsFirstJoinGuild() {
    if (guildInfo.guildId == 0 || !gNovice || gNovice->checkWeakNovice(WEAK_NOVICE_GUILD_FIRST_JOIN)) return;
    gNovice->completeWeakNovice(WEAK_NOVICE_GUILD_FIRST_JOIN);
    guildFirstJoinEvent.trigger();
}

}  // namespace dal
