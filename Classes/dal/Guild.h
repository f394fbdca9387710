#pragma once

#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/GuildItem.h"

namespace dal {

// The guild service; so far only the guilds that invited the player or that the player applied to.
class Guild : public ComponentBase {
public:
    Guild();
    ~Guild() override;
    bool init() override { return true; }

    bool isInvited(std::uint32_t guildId) const;

    std::vector<std::unique_ptr<entities::GuildItem>> invitations;
};

extern Guild* gGuild;

}  // namespace dal
