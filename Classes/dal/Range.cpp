/*
 * Fetches the level, score and guild rankings and keeps them as sorted rows. Each list has a stamp
 * that goes out with the request; the reply carries rows to read only if its stamp differs from
 * the held one. The rows arrive as XML text, are parsed into fresh items and then sorted, and
 * rangeEvent tells listeners to read again. Guild rows also show whether the player is invited,
 * which is looked up in gGuild rather than taken from the server.
 */
#include "dal/Range.h"

#include <algorithm>

#include <tinyxml2.h>

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Guild.h"
#include "dal/Request.h"
#include "engine/Log.h"
#include "entities/XmlRead.h"
#include "shared/function.h"

namespace dal {

Range* gRange = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_RANGE_FETCH = 2000,
    SC_RANGE_FETCH = 2001,
};

// Guards the index into stamps, which is type - 1. Both the request and the reply test it before
// touching the array.
bool isListType(std::uint32_t type) { return type >= entities::RANGE_LEVEL && type <= entities::RANGE_GUILD; }

// Without a guild service no guild counts as invited.
bool isInvited(std::uint32_t guildId) { return gGuild && gGuild->isInvited(guildId); }

// The attributes both player rankings carry.
std::unique_ptr<entities::RangeItem> playerRow(const tinyxml2::XMLElement& row) {
    namespace xml = entities::xml;
    auto item = std::make_unique<entities::RangeItem>();
    item->uid = xml::u32(row, "uid");
    item->nickname = xml::optionalText(row, "nickname");
    item->profession = xml::i32(row, "profession");
    item->vip = xml::flag(row, "is_vip");
    return item;
}

std::unique_ptr<entities::RangeItem> levelRow(const tinyxml2::XMLElement& row) {
    auto item = playerRow(row);
    item->level = entities::xml::u16(row, "level");
    item->vipLevel = entities::xml::u16(row, "vip_level");
    return item;
}

// This list keeps only whether the player has a VIP level.
std::unique_ptr<entities::RangeItem> scoreRow(const tinyxml2::XMLElement& row) {
    auto item = playerRow(row);
    item->score = entities::xml::u32(row, "score");
    // Reduced to 0 or 1, so this number must not be shown as a level; only levelRow keeps the real
    // one.
    item->vipLevel = entities::xml::flag(row, "vip_level") ? 1 : 0;
    return item;
}

std::unique_ptr<entities::GuildItem> guildRow(const tinyxml2::XMLElement& row) {
    namespace xml = entities::xml;
    auto item = std::make_unique<entities::GuildItem>();
    item->guildId = xml::u32(row, "id");
    item->name = xml::optionalText(row, "name");
    item->level = xml::u8(row, "level");
    item->build = xml::u32(row, "build");
    item->notice = xml::optionalText(row, "placard");
    // A first value only. Invitations can change while the row is held, so the getters look again.
    item->applied = isInvited(item->guildId) ? 1 : 0;
    item->leaderNickname = xml::optionalText(row, "chairman_nickname");
    item->memberCount = xml::u8(row, "member_count");
    return item;
}

// Equal keys keep their order, which a plain sort would not promise: scores 50, 80, 50 become 80,
// then the first 50, then the second. Sorting an already sorted list therefore changes nothing.
template <class Row, class Key>
void sortHighestFirst(std::vector<std::unique_ptr<Row>>& rows, Key key) {
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
}

}  // namespace

Range::Range() { gRange = this; }

Range::~Range() { gRange = nullptr; }

bool Range::init() {
    FrontServer::getInstance()->registerHandler(SC_RANGE_FETCH, shared::bind(&Range::handleRangeFetchResponse, this));
    return true;
}

void Range::rangeFetch(entities::RangeType type) {
    // A type without a list sends stamp 0.
    const std::uint32_t stamp = isListType(type) ? stamps[type - 1] : 0;
    sendRequest(CS_RANGE_FETCH, stamp, static_cast<std::uint8_t>(type));
    // Fires before any reply, so listeners can show the rows already held. The reply triggers it a
    // second time.
    rangeEvent.trigger();
}

// Serves the two player rankings. The guild type gives null here, since its rows have another type
// and their own getters. The index counts from 0 in sorted order, and the pointer lasts until that
// list is rebuilt.
entities::RangeItem* Range::getRangeItem(entities::RangeType type, std::uint32_t index) const {
    const std::vector<std::unique_ptr<entities::RangeItem>>* rows = nullptr;
    if (type == entities::RANGE_LEVEL) rows = &levelRows;
    if (type == entities::RANGE_SCORE) rows = &scoreRows;
    if (!rows || index >= rows->size()) return nullptr;
    return (*rows)[index].get();
}

const std::vector<std::unique_ptr<entities::GuildItem>>& Range::getRangeGuildItems() const {
    // Writes through the row pointers, which a const method may do. It sets the mark both ways, so
    // a withdrawn invitation is cleared too.
    for (const auto& row : guildRows) row->applied = isInvited(row->guildId) ? 1 : 0;
    return guildRows;
}

entities::GuildItem* Range::getRangeGuildItemByGuild(std::uint32_t guildId) const {
    auto found = std::find_if(guildRows.begin(), guildRows.end(),
                              [&](const auto& row) { return row->guildId == guildId; });
    if (found == guildRows.end()) return nullptr;
    // Sets the mark but does not clear it; getRangeGuildItems does both.
    if (isInvited(guildId)) (*found)->applied = 1;
    return found->get();
}

void Range::handleRangeFetchResponse(client::PacketIn& packet) {
    const std::uint8_t type = packet.ReadByte();
    const std::uint32_t stamp = packet.ReadUInt();
    if (isListType(type)) {
        std::uint16_t& held = stamps[type - 1];
        // The held stamp has 16 bits: a stamp above 65535 never equals it and rebuilds each time.
        if (stamp != held) {
            // The text is read only in this branch. With an equal stamp the handler goes on with
            // the held rows and expects no text.
            const std::string rows = packet.ReadString();
            held = static_cast<std::uint16_t>(stamp);
            rebuild(static_cast<entities::RangeType>(type), rows);
        }
    }
    // Runs for unchanged lists too, where the stable order makes it harmless.
    sortRows();
    rangeEvent.trigger();
}

void Range::rebuild(entities::RangeType type, const std::string& document) {
    // Cleared before parsing, so old rows do not survive a bad document. Row pointers handed out
    // for this list end here; the other two lists are untouched.
    if (type == entities::RANGE_LEVEL) levelRows.clear();
    if (type == entities::RANGE_SCORE) scoreRows.clear();
    if (type == entities::RANGE_GUILD) guildRows.clear();
    // The document lives only in this call, so the row functions must copy what they keep.
    tinyxml2::XMLDocument xml;
    if (xml.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS || !xml.RootElement()) {
        engine::log("range %u: the rows are no XML, the list stays empty", static_cast<unsigned>(type));
        return;
    }
    entities::xml::eachChild(*xml.RootElement(), "row", [&](const tinyxml2::XMLElement& row) { addRow(type, row); });
}

// Exactly one branch matches, as the reply handler lets only the three list types through.
void Range::addRow(entities::RangeType type, const tinyxml2::XMLElement& row) {
    if (type == entities::RANGE_LEVEL) levelRows.push_back(levelRow(row));
    if (type == entities::RANGE_SCORE) scoreRows.push_back(scoreRow(row));
    if (type == entities::RANGE_GUILD) guildRows.push_back(guildRow(row));
}

void Range::sortRows() {
    sortHighestFirst(scoreRows, [](const entities::RangeItem& row) { return row.score; });
    sortHighestFirst(guildRows, [](const entities::GuildItem& row) { return row.build; });
    sortHighestFirst(levelRows, [](const entities::RangeItem& row) { return row.level; });
}

}  // namespace dal
