#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/GuildInfo.h"
#include "entities/GuildItem.h"
#include "shared/Event.h"

namespace dal {

// The player's guild. So far only the own guild record, the first-join guide the tutorial
// service's flags reply asks for, the player's guild spell levels and the guilds that invited the
// player or that the player applied to.
class Guild : public ComponentBase {
public:
    Guild();
    ~Guild() override;
    bool init() override { return true; }

    // Completes the first-join marker once the player is in a guild, and says so.
    void checkIsFirstJoinGuild();
    bool isInvited(std::uint32_t guildId) const;

    shared::Event<void()> guildFirstJoinEvent;

    entities::GuildInfo guildInfo;
    // Guild spell kinds 6 to 11, in that order.
    std::array<std::uint8_t, 6> spellLevels{};
    std::vector<std::unique_ptr<entities::GuildItem>> invitations;
};

extern Guild* gGuild;

}  // namespace dal
