/*
 * Gives the ranking rows their shared attribute readers and their casts to the concrete row types.
 * A row's readFromXml calls the readers, which turn a missing or malformed attribute into a
 * default instead of failing, so one bad value does not stop the rest of the row. The casts
 * compare the kind set at construction and give null on a mismatch.
 */
#include "entities/GuildStoryRankInfo.h"

#include <charconv>
#include <cstring>

#include <tinyxml2.h>

#include "engine/Log.h"
#include "entities/GuildStoryAllRankItem.h"
#include "entities/GuildStoryGuildRankItem.h"
#include "entities/GuildStoryPersonalHistoryItem.h"
#include "entities/GuildStoryPersonalRankItem.h"
#include "entities/XmlRead.h"

namespace entities {

namespace {

// Row carries the const for the const overloads, so one template serves both. The static_cast
// relies on each subclass passing its own type to the constructor.
template <typename Row, typename Base>
Row* downCast(Base* row, GuildStoryRankType type) {
    return row->kind == type ? static_cast<Row*>(row) : nullptr;
}

// Names the element and its line in the XML, so the bad value can be found in the source text.
void logBadValue(const tinyxml2::XMLElement& row, const char* name, const char* value) {
    engine::log("bad value %s=\"%s\" in <%s> at line %d", name, value, row.Name(), row.GetLineNum());
}

}  // namespace

GuildStoryGuildRankItem* GuildStoryRankInfo::toGuildStoryGuildRankItem() {
    return downCast<GuildStoryGuildRankItem>(this, GUILD_STORY_RANK_GUILD);
}

const GuildStoryGuildRankItem* GuildStoryRankInfo::toGuildStoryGuildRankItem() const {
    return downCast<const GuildStoryGuildRankItem>(this, GUILD_STORY_RANK_GUILD);
}

GuildStoryPersonalRankItem* GuildStoryRankInfo::toGuildStoryPersonalRankItem() {
    return downCast<GuildStoryPersonalRankItem>(this, GUILD_STORY_RANK_PERSONAL);
}

const GuildStoryPersonalRankItem* GuildStoryRankInfo::toGuildStoryPersonalRankItem() const {
    return downCast<const GuildStoryPersonalRankItem>(this, GUILD_STORY_RANK_PERSONAL);
}

GuildStoryAllRankItem* GuildStoryRankInfo::toGuildStoryAllRankItem() {
    return downCast<GuildStoryAllRankItem>(this, GUILD_STORY_RANK_ALL);
}

const GuildStoryAllRankItem* GuildStoryRankInfo::toGuildStoryAllRankItem() const {
    return downCast<const GuildStoryAllRankItem>(this, GUILD_STORY_RANK_ALL);
}

GuildStoryPersonalHistoryItem* GuildStoryRankInfo::toGuildStoryPersonalHistoryItem() {
    return downCast<GuildStoryPersonalHistoryItem>(this, GUILD_STORY_RANK_HISTORY);
}

const GuildStoryPersonalHistoryItem* GuildStoryRankInfo::toGuildStoryPersonalHistoryItem() const {
    return downCast<const GuildStoryPersonalHistoryItem>(this, GUILD_STORY_RANK_HISTORY);
}

uint32_t GuildStoryRankInfo::number(const tinyxml2::XMLElement& row, const char* name) {
    return boundedNumber(row, name, UINT32_MAX);
}

// The bound is checked before the cast, so 65536 is logged and reads as 0 instead of silently
// wrapping; 65535 passes.
uint16_t GuildStoryRankInfo::number16(const tinyxml2::XMLElement& row, const char* name) {
    return static_cast<uint16_t>(boundedNumber(row, name, UINT16_MAX));
}

uint8_t GuildStoryRankInfo::number8(const tinyxml2::XMLElement& row, const char* name) {
    return static_cast<uint8_t>(boundedNumber(row, name, UINT8_MAX));
}

// Digits only: the library's own read would take "-1" as 4294967295 and "12ab" as 12.
uint32_t GuildStoryRankInfo::boundedNumber(const tinyxml2::XMLElement& row, const char* name, uint32_t max) {
    const char* value = row.Attribute(name);
    // A missing attribute is normal and is not logged, unlike an empty one, which fails to parse
    // below.
    if (value == nullptr) {
        return 0;
    }
    const char* end = value + std::strlen(value);
    uint32_t number = 0;
    const auto [stop, error] = std::from_chars(value, end, number);
    // Three ways to fail: no digits or more than 32 bits sets error, as for "4294967296"; trailing
    // text leaves stop before end, as for "12ab"; and a valid number may exceed the field's max.
    if (error != std::errc() || stop != end || number > max) {
        logBadValue(row, name, value);
        return 0;
    }
    return number;
}

bool GuildStoryRankInfo::flag(const tinyxml2::XMLElement& row, const char* name) {
    const char* value = row.Attribute(name);
    bool result = false;
    // The null test comes first because the query also fails on a missing attribute, which should
    // read as false without a log line.
    if (value != nullptr && row.QueryBoolAttribute(name, &result) != tinyxml2::XML_SUCCESS) {
        logBadValue(row, name, value);
        return false;
    }
    return result;
}

std::string GuildStoryRankInfo::text(const tinyxml2::XMLElement& row, const char* name) {
    return xml::optionalText(row, name);
}

}  // namespace entities
