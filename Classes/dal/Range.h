#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/GameEnums.h"
#include "entities/GuildItem.h"
#include "entities/RangeItem.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace tinyxml2 {
class XMLElement;
}

namespace dal {

// The server's rankings of players by level and by score and of guilds, each cached with a stamp.
class Range : public ComponentBase {
public:
    Range();
    ~Range() override;
    bool init() override;

    // Raises rangeEvent at once over the rows held, and again when the reply arrives.
    void rangeFetch(entities::RangeType type);
    // A player row of the level or score ranking; null past the end or for another type.
    entities::RangeItem* getRangeItem(entities::RangeType type, std::uint32_t index) const;
    // The guild rows, each marked applied when the guild is among the player's invitations.
    const std::vector<std::unique_ptr<entities::GuildItem>>& getRangeGuildItems() const;
    entities::GuildItem* getRangeGuildItemByGuild(std::uint32_t guildId) const;

    shared::Event<void()> rangeEvent;
    // Of types 1 to 3; the low 16 bits of the server's stamp.
    std::array<std::uint16_t, 3> stamps{};
    std::vector<std::unique_ptr<entities::RangeItem>> levelRows;
    std::vector<std::unique_ptr<entities::RangeItem>> scoreRows;
    std::vector<std::unique_ptr<entities::GuildItem>> guildRows;

private:
    void handleRangeFetchResponse(client::PacketIn& packet);
    void rebuild(entities::RangeType type, const std::string& document);
    void addRow(entities::RangeType type, const tinyxml2::XMLElement& row);
    void sortRows();
};

extern Range* gRange;

}  // namespace dal
