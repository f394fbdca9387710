/*
 * Carries a batch of guild member states from the packet to the battle, filled by readFromPacket
 * and held by value in memberStates.
 */
#pragma once

#include <vector>

#include "entities/GameCommandBase.h"
#include "entities/GuildGameInfo.h"

namespace entities {

// New states of guild battle members.
class GameCommandGuildTeamUpdate : public GameCommandBase {
public:
    GameCommandGuildTeamUpdate() : GameCommandBase(GUILD_TEAM_UPDATE) {}

    bool readFromPacket(client::PacketIn& packet) override;

    std::vector<GuildGameInfo::MemberStateInfo> memberStates;
};

}  // namespace entities
