#include "dal/Guild.h"

#include <algorithm>

namespace dal {

Guild* gGuild = nullptr;

Guild::Guild() { gGuild = this; }

Guild::~Guild() { gGuild = nullptr; }

bool Guild::isInvited(std::uint32_t guildId) const {
    return std::any_of(invitations.begin(), invitations.end(), [&](const auto& guild) { return guild->guildId == guildId; });
}

}  // namespace dal
