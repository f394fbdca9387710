#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entities/GameInfo.h"

namespace client {
class PacketIn;
}

namespace entities {

// A guild battle between two guilds and the states of their members.
class GuildGameInfo : public GameInfo {
public:
    struct MemberStateInfo {
        // The wire order differs from the field order: index, uid, value1, the two bytes, name, ...
        void readFromPacket(client::PacketIn& packet);

        uint16_t value1 = 0;
        uint32_t uid = 0;
        int32_t byteValue1 = 0;
        int32_t byteValue2 = 0;
        std::string name;
        uint16_t value4 = 0;
        uint16_t value5 = 0;
        uint16_t rankingScore = 0;
        int32_t state = 1;
        uint16_t memberIndex = 0;
    };

    GuildGameInfo() : GameInfo(GAME_GUILD) {}

    // Highest ranking score first.
    void updateTopRank();

    uint32_t firstGuildId = 0;
    std::string firstGuildName;
    uint16_t firstGuildPercent = 0;
    uint32_t secondGuildId = 0;
    std::string secondGuildName;
    uint16_t secondGuildPercent = 0;
    std::vector<MemberStateInfo> memberStates;  // indexed by member index
    std::vector<MemberStateInfo> topRank;
    std::vector<MemberStateInfo> membersInState3;
    int32_t ownState = 0;
    uint16_t ownScore = 0;
};

}  // namespace entities
