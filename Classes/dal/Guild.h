#pragma once

#include "dal/ComponentBase.h"
#include "entities/GuildInfo.h"
#include "shared/Event.h"

namespace dal {

// The player's guild. So far only the own guild record and the first-join guide the tutorial
// service's flags reply asks for.
class Guild : public ComponentBase {
public:
    Guild();
    ~Guild() override;
    bool init() override { return true; }

    // Completes the first-join marker once the player is in a guild, and says so.
    void checkIsFirstJoinGuild();

    shared::Event<void()> guildFirstJoinEvent;

    entities::GuildInfo guildInfo;
};

extern Guild* gGuild;

}  // namespace dal
