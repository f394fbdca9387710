#include "dal/Guild.h"

#include <algorithm>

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

bool Guild::isInvited(std::uint32_t guildId) const {
    return std::any_of(invitations.begin(), invitations.end(), [&](const auto& guild) { return guild->guildId == guildId; });
}

}  // namespace dal
