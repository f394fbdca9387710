#pragma once

#include <cstdint>
#include <string>

#include "entities/GuildStoryRankType.h"

namespace tinyxml2 {
class XMLElement;
}

namespace entities {

class GuildStoryGuildRankItem;
class GuildStoryPersonalRankItem;
class GuildStoryAllRankItem;
class GuildStoryPersonalHistoryItem;

// A row of one of the guild battle's ranking lists, read from a "row" element; the kind tag is
// the list's type and picks the down-cast.
class GuildStoryRankInfo {
public:
    virtual ~GuildStoryRankInfo() = default;
    GuildStoryRankInfo(const GuildStoryRankInfo&) = delete;
    GuildStoryRankInfo& operator=(const GuildStoryRankInfo&) = delete;

    // Missing attributes read as 0, false or empty; a value that is no number of the field's
    // width logs one line and reads as 0 (false for flags).
    virtual void readFromXml(const tinyxml2::XMLElement& row) = 0;

    GuildStoryGuildRankItem* toGuildStoryGuildRankItem();
    const GuildStoryGuildRankItem* toGuildStoryGuildRankItem() const;
    GuildStoryPersonalRankItem* toGuildStoryPersonalRankItem();
    const GuildStoryPersonalRankItem* toGuildStoryPersonalRankItem() const;
    GuildStoryAllRankItem* toGuildStoryAllRankItem();
    const GuildStoryAllRankItem* toGuildStoryAllRankItem() const;
    GuildStoryPersonalHistoryItem* toGuildStoryPersonalHistoryItem();
    const GuildStoryPersonalHistoryItem* toGuildStoryPersonalHistoryItem() const;

    const uint32_t kind;

protected:
    explicit GuildStoryRankInfo(GuildStoryRankType type) : kind(type) {}

    static uint32_t number(const tinyxml2::XMLElement& row, const char* name);
    static uint16_t number16(const tinyxml2::XMLElement& row, const char* name);
    static uint8_t number8(const tinyxml2::XMLElement& row, const char* name);
    static bool flag(const tinyxml2::XMLElement& row, const char* name);
    static std::string text(const tinyxml2::XMLElement& row, const char* name);

private:
    static uint32_t boundedNumber(const tinyxml2::XMLElement& row, const char* name, uint32_t max);
};

}  // namespace entities
