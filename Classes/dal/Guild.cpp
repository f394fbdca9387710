/*
 * Keeps the client's copy of the player's guild: its data, members, applicants, stories, spells,
 * market and battle rankings. Requests go out through the front server and return without waiting;
 * the answers arrive later at handlers that init registers, which read the packet in wire order,
 * update the held state and then raise an event, so observers find the new data in place. The
 * members vector owns the member records, while the two donation lists only point into it. A leave
 * is tracked by the quitting flag from the request until a refusal or a change of guild id.
 */
#include "dal/Guild.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <tinyxml2.h>

#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Novice.h"
#include "dal/Request.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"
#include "entities/XmlRead.h"
#include "shared/function.h"

namespace dal {

// Set by the constructor and cleared by the destructor, so it is null outside the service's
// lifetime, and one Guild at a time is expected: a second one would take over the pointer.
Guild* gGuild = nullptr;

namespace {

// The numbers are the wire protocol shared with the server, so a value can't change on this side
// alone. CS_ values are sent by the request methods, SC_ values are registered in init. Some
// requests, such as CS_GUILD_UPGRADE, CS_GUILD_LEARN_SPELL and CS_GUILD_BAG_TIDY, have no SC_
// partner of the same name.
enum Opcode : std::uint16_t {
    CS_GUILD_APPLY = 1700, SC_GUILD_APPLY = 1701, CS_GUILD_CREATE = 1702, SC_GUILD_CREATE = 1703,
    CS_GUILD_SEARCH = 1704, SC_GUILD_SEARCH = 1705, SC_GUILD_INVITE_LIST = 1706, CS_GUILD_INVITE = 1707,
    SC_GUILD_INVITE = 1708, CS_GUILD_CANCEL_APPLY = 1709, SC_GUILD_CANCEL_APPLY = 1710, SC_GUILD_INFO = 1711,
    SC_GUILD_MEMBERS = 1712, CS_GUILD_PLACARD = 1713, SC_GUILD_PLACARD = 1714, CS_GUILD_QUIT = 1715,
    SC_GUILD_QUIT = 1716, CS_GUILD_SEARCH_ID = 1717, SC_GUILD_SEARCH_ID = 1718, CS_GUILD_DONATE = 1723,
    SC_GUILD_DONATE = 1724, CS_GUILD_UPGRADE = 1725, CS_GUILD_BUY = 1726, SC_GUILD_BUY = 1727,
    SC_GUILD_GAIN_DONATE = 1728, CS_GUILD_LEARN_SPELL = 1730, SC_GUILD_VERIFY_LIST = 1731,
    CS_GUILD_VERIFY = 1732, SC_GUILD_VERIFY = 1733, SC_GUILD_STORY = 1734, CS_GUILD_TRANSFER = 1735,
    SC_GUILD_TRANSFER = 1736, CS_GUILD_RENAME = 1737, SC_GUILD_RENAME = 1738, CS_GUILD_MAIL = 1739,
    SC_GUILD_MAIL = 1740, CS_GUILD_DUTY = 1741, SC_GUILD_DUTY = 1742, CS_GUILD_FIRE = 1743,
    SC_GUILD_FIRE = 1744, SC_GUILD_SELF_INFO = 1745, CS_GUILD_BAG_TIDY = 1746, CS_GUILD_BLESSING = 1747,
    SC_GUILD_BLESSING = 1748, CS_GUILD_BLESSING_REWARD = 1749, CS_GUILD_ONE_KEY_BLESSING = 1750,
    SC_GUILD_ONE_KEY_BLESSING = 1751, SC_GUILD_DISMISS = 1752, SC_GUILD_MEMBER_STATE = 1753,
    SC_GUILD_RESET_TODAY_DONATE = 1754,
    SC_STORY_STATE = 1756, CS_STORY_SIGNUP = 1757, SC_STORY_SIGNUP = 1758, CS_STORY_INSPIRE = 1759,
    SC_STORY_INSPIRE = 1760, CS_STORY_RANK = 1761, SC_STORY_RANK = 1762, CS_STORY_ENTER = 1763,
    SC_STORY_ENTER = 1764, CS_STORY_EXIT = 1765, SC_STORY_GAME_OVER = 1766,
};

constexpr std::size_t TextRequestSize = 64;
constexpr std::size_t TimeTextSize = 32;
// The building kind of the first spell slot. Slot i of spellLevels stands for kind 6 + i, so the
// six slots cover kinds 6 to 11; getGuildSpells and guildSpellLearns both rely on this mapping.
constexpr std::uint8_t FirstSpellKind = 6;
// The level at which a spell stops being learnable; getGuildSpells also caps the next level here.
constexpr std::uint8_t MaxSpellLevel = 10;
constexpr std::uint8_t MaintenanceEvent = entities::GUILD_EVENT_MAINTENANCE;

// Sends a request made only of strings, written in the order of the list, which must be the order
// the server reads. The list holds pointers to spare copies of the strings; they need to live only
// until the call returns.
void sendTexts(std::uint16_t opcode, std::initializer_list<const std::string*> texts) {
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(opcode, TextRequestSize, session->getMemoryPool());
    for (const std::string* text : texts) packet.WriteString(*text);
    session->send(packet);
}

// "month-day hour:minute:second" and a line break, in local time.
std::string storyTimeText(std::uint64_t time) {
    const std::tm local = engine::Clock::localTime(static_cast<std::int64_t>(time));
    char text[TimeTextSize];
    // tm_mon counts from 0, hence the + 1: month 2, day 5, 7:08:09 gives "03-05 07:08:09" and the
    // line break. That is 15 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d\n", local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
    return text;
}

// Online first, then by duty, then the latest state time first.
bool memberOrder(const std::unique_ptr<entities::GuildMember>& a, const std::unique_ptr<entities::GuildMember>& b) {
    // Being online outweighs duty, so an online member of duty 3 stands before an offline one of
    // duty 1. Among equals the lower duty number wins, then the larger time. Each test returns
    // only on a difference, which keeps this the strict ordering that stable_sort requires.
    if (a->online != b->online) return a->online;
    if (a->duty != b->duty) return a->duty < b->duty;
    return a->stateTime > b->stateTime;
}

// Removes at most one row and does nothing when none matches. In a vector of unique_ptr this also
// frees the row, so raw pointers to it have to be dropped first.
template <class Rows, class Match>
void eraseFirst(Rows& rows, Match match) {
    auto found = std::find_if(rows.begin(), rows.end(), match);
    if (found != rows.end()) rows.erase(found);
}

// Returns a borrowed pointer, or null when no row has the uid. The rows are held by unique_ptr, so
// the pointer survives growth and sorting of the vector, but not the erasing of its row.
template <class Rows>
auto* findByUid(const Rows& rows, std::uint32_t uid) {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->uid == uid; });
    return found == rows.end() ? nullptr : found->get();
}

// The guild row of the search replies: id, name, leader, level, member count, construction points.
void readGuildRow(client::PacketIn& packet, entities::GuildItem& row) {
    // Reads advance through the packet, so the order of these statements is the wire format;
    // swapping two of them would shift all the fields after them.
    row.guildId = packet.ReadUInt();
    row.name = packet.ReadString();
    row.leaderNickname = packet.ReadString();
    row.level = packet.ReadByte();
    row.memberCount = packet.ReadByte();
    row.build = packet.ReadUInt();
}

// The search replies carry the notice after the common row. The invitation list doesn't, which is
// why it calls readGuildRow directly.
void readSearchRow(client::PacketIn& packet, entities::GuildItem& row) {
    readGuildRow(packet, row);
    row.notice = packet.ReadString();
}

// Gives 0 while there is no character, and a member with a real uid is then not taken for the
// player.
std::uint32_t selfUid() { return gCharacter ? gCharacter->selfInfo.uid : 0; }

// Row is the concrete type to build, named by the caller; Rows is deduced from the list. The row
// is filled from the element before it joins the list.
template <class Row, class Rows>
void appendRow(Rows& rows, const tinyxml2::XMLElement& element) {
    auto row = std::make_unique<Row>();
    row->readFromXml(element);
    rows.push_back(std::move(row));
}

// 1-based place of the first row that matches, or 0.
template <class Rows, class Match>
std::uint16_t placeOf(const Rows& rows, Match match) {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return match(*row); });
    return found == rows.end() ? 0 : static_cast<std::uint16_t>(found - rows.begin() + 1);
}

// The index counts from 0 and one past the end gives null, so callers can ask for rows without
// knowing the size of the list. The list keeps ownership.
template <class Rows>
const entities::GuildStoryRankInfo* rowAt(const Rows& rows, std::uint16_t index) {
    return index < rows.size() ? rows[index].get() : nullptr;
}

}  // namespace

Guild::Guild() { gGuild = this; }

Guild::~Guild() {
    // The lists are emptied while gGuild still points here; only then is the global cleared.
    clearLeaveGuild();
    gGuild = nullptr;
}

bool Guild::init() {
    FrontServer* session = FrontServer::getInstance();
    // Ties an opcode to a member function of this object. A new reply needs its SC_ value in the
    // enum and a line here, or its packets never reach this class.
    auto on = [&](std::uint16_t opcode, void (Guild::*handler)(client::PacketIn&)) {
        session->registerHandler(opcode, shared::bind(handler, this));
    };
    on(SC_GUILD_APPLY, &Guild::handleGuildApply);
    on(SC_GUILD_CREATE, &Guild::handleGuildCreate);
    on(SC_GUILD_SEARCH, &Guild::handleGuildSearch);
    on(SC_GUILD_SEARCH_ID, &Guild::handleGuildSearchById);
    on(SC_GUILD_INVITE_LIST, &Guild::handleGuildInviteAddApply);
    on(SC_GUILD_INVITE, &Guild::handleGuildInvite);
    on(SC_GUILD_CANCEL_APPLY, &Guild::handleGuildCancelApply);
    on(SC_GUILD_INFO, &Guild::handleGuildInfo);
    on(SC_GUILD_MEMBERS, &Guild::handleGuildMembers);
    on(SC_GUILD_PLACARD, &Guild::handleGuildPlacardChange);
    on(SC_GUILD_QUIT, &Guild::handleGuildQuit);
    on(SC_GUILD_FIRE, &Guild::handleGuildFire);
    on(SC_GUILD_DONATE, &Guild::handleGuildDonate);
    on(SC_GUILD_BUY, &Guild::handleGuildBuy);
    on(SC_GUILD_SELF_INFO, &Guild::handleGuildSelfInfo);
    on(SC_GUILD_RENAME, &Guild::handleGuildRename);
    on(SC_GUILD_STORY, &Guild::handleGuildStory);
    on(SC_GUILD_VERIFY, &Guild::handleGuildVerifyOperate);
    on(SC_GUILD_VERIFY_LIST, &Guild::handleGuildVerify);
    on(SC_GUILD_TRANSFER, &Guild::handleGuildTransfer);
    on(SC_GUILD_MAIL, &Guild::handleGuildMail);
    on(SC_GUILD_DUTY, &Guild::handleGuildDutyChange);
    on(SC_GUILD_BLESSING, &Guild::handleGuildBlessing);
    on(SC_GUILD_ONE_KEY_BLESSING, &Guild::handleGuildOneKeyBlessing);
    on(SC_GUILD_DISMISS, &Guild::handleGuildDismiss);
    on(SC_GUILD_MEMBER_STATE, &Guild::handleGuildMemberState);
    on(SC_GUILD_RESET_TODAY_DONATE, &Guild::handleGuildResetTodayDonate);
    on(SC_GUILD_GAIN_DONATE, &Guild::handleGuildGainDonate);
    on(SC_STORY_STATE, &Guild::handleGuildStoryState);
    on(SC_STORY_SIGNUP, &Guild::handleGuildStorySignup);
    on(SC_STORY_RANK, &Guild::handleGuildStoryRankFetch);
    on(SC_STORY_INSPIRE, &Guild::handleGuildStoryInspire);
    on(SC_STORY_GAME_OVER, &Guild::handleGuildStoryGameOver);
    on(SC_STORY_ENTER, &Guild::handleGuildStoryEnter);
    // The observer is attached only if the character service already exists, so that service has
    // to be created before this init runs. Otherwise onGuildIdChange isn't called and a completed
    // leave doesn't reset quitting.
    if (gCharacter) gCharacter->guildIdEvent.attach(shared::bind_observer(&Guild::onGuildIdChange, this, observer));
    return true;
}

void Guild::guildApply(std::uint32_t guildId) { sendRequest(CS_GUILD_APPLY, guildId); }

void Guild::guildCreate(const std::string& name) { sendTexts(CS_GUILD_CREATE, {&name}); }

void Guild::guildSearch(const std::string& text) { sendTexts(CS_GUILD_SEARCH, {&text}); }

void Guild::guildSearch(std::uint32_t guildId) { sendRequest(CS_GUILD_SEARCH_ID, guildId); }

void Guild::guildInvite(std::uint32_t guildId, std::uint8_t answer) { sendRequest(CS_GUILD_INVITE, guildId, answer); }

void Guild::guildCancelApply(std::uint32_t guildId) { sendRequest(CS_GUILD_CANCEL_APPLY, guildId); }

void Guild::guildPlacardChange(const std::string& notice) { sendTexts(CS_GUILD_PLACARD, {&notice}); }

void Guild::guildQuit(std::uint8_t option) {
    // Set before the request goes out, so that a dismissal packet arriving before the quit reply
    // is already recognised as part of the player's own leave. The guild id is kept for
    // onGuildIdChange, which ends the leave once the id differs from it.
    quitting = true;
    quitFromGuildId = gCharacter ? gCharacter->selfInfo.guildId : 0;
    sendRequest(CS_GUILD_QUIT, option);
}

void Guild::guildDonate(entities::CurrencyType currency, std::uint32_t amount) {
    // The cast hands over the currency as a single byte in front of the 32-bit amount, a size that
    // doesn't depend on how the enum is declared.
    sendRequest(CS_GUILD_DONATE, static_cast<std::uint8_t>(currency), amount);
}

void Guild::guildUpgradeBuilding(entities::GuildUpgrade kind) {
    sendRequest(CS_GUILD_UPGRADE, static_cast<std::uint8_t>(kind));
}

void Guild::guildBuy(std::uint32_t goodsId, std::uint32_t count) { sendRequest(CS_GUILD_BUY, goodsId, count); }

void Guild::guildLearnSpell(entities::GuildUpgrade kind) {
    sendRequest(CS_GUILD_LEARN_SPELL, static_cast<std::uint8_t>(kind));
}

void Guild::guildVerify(std::uint32_t uid, std::uint8_t answer) { sendRequest(CS_GUILD_VERIFY, uid, answer); }

void Guild::guildTransfer(const std::string& nickname) { sendTexts(CS_GUILD_TRANSFER, {&nickname}); }

void Guild::guildRename(const std::string& name) { sendTexts(CS_GUILD_RENAME, {&name}); }

void Guild::guildMail(const std::string& title, const std::string& text) {
    sendTexts(CS_GUILD_MAIL, {&title, &text});
}

void Guild::guildDutyChange(std::uint32_t uid, std::uint8_t direction) {
    sendRequest(CS_GUILD_DUTY, uid, direction);
}

void Guild::guildFire(std::uint32_t uid) { sendRequest(CS_GUILD_FIRE, uid); }

void Guild::guildBagTidy() { sendRequest(CS_GUILD_BAG_TIDY); }

void Guild::guildBlessing() { sendRequest(CS_GUILD_BLESSING); }

void Guild::guildGainBlessingReward() { sendRequest(CS_GUILD_BLESSING_REWARD); }

void Guild::guildOneKeyBlessing() { sendRequest(CS_GUILD_ONE_KEY_BLESSING); }

void Guild::guildStorySignup() { sendRequest(CS_STORY_SIGNUP); }

void Guild::guildStoryInspire() { sendRequest(CS_STORY_INSPIRE); }

// Asks for a ranking and sends along the stamp of the last reply held for that type. The history
// is requested with stamp 0. The event is raised at once, before any answer, so a view can show
// the rows already held; handleGuildStoryRankFetch raises it again when the new rows are in.
void Guild::guildStoryRankFetch(entities::GuildStoryRankType type) {
    const std::uint32_t* stamp = type == entities::GUILD_STORY_RANK_HISTORY ? nullptr : stampOf(type);
    sendRequest(CS_STORY_RANK, stamp ? *stamp : 0u, static_cast<std::uint8_t>(type));
    raiseRankEvent(type);
}

void Guild::guildStoryEnter() { sendRequest(CS_STORY_ENTER); }

void Guild::guildStoryExit() { sendRequest(CS_STORY_EXIT); }

entities::GuildMember* Guild::getGuildMember(std::uint32_t uid) const { return findByUid(members, uid); }

// Builds the list of the next level of each spell. The list is a member refilled on each call, so
// the returned reference stays valid but row pointers taken from an earlier call don't.
const std::vector<std::unique_ptr<entities::GuildSpellTpl>>& Guild::getGuildSpells() {
    spellsOnOffer.clear();
    const entities::TemplateLoader* tables = entities::TemplateLoader::getInstance();
    for (std::uint8_t i = 0; i < spellLevels.size(); ++i) {
        const std::uint8_t learned = spellLevels[i];
        // A spell at level 3 is offered at level 4. One at level 10 stays at 10, so it remains in
        // the list instead of asking the tables for a level 11.
        const std::uint8_t next = std::min<std::uint8_t>(learned + 1, MaxSpellLevel);
        if (i == 0) std::printf("strenght=%u\n", static_cast<unsigned>(next));
        const auto kind = static_cast<std::uint8_t>(FirstSpellKind + i);
        const entities::GuildLevelTpl* level = tables->findGuildLevelTpl(next, entities::GuildUpgrade{kind});
        // A slot without a template is left out, so a row's position needn't equal its slot. The
        // kind stored in the row is what identifies the spell.
        if (!level) continue;
        // The hall must have reached the level on offer: with level 3 learned, a hall of level 4
        // allows it and one of level 3 doesn't. The second test excludes a finished spell, for
        // which next equals the learned level and the first test alone would pass.
        const bool learnable = guildInfo.spellHallLevel >= next && learned < MaxSpellLevel;
        spellsOnOffer.push_back(std::make_unique<entities::GuildSpellTpl>(entities::GuildSpellTpl{level, kind, learnable}));
    }
    return spellsOnOffer;
}

// Rebuilds the list of spells already known, at their current level rather than the next one.
// Level 0 means not learned and is skipped. The rows describe what the player has, so their
// learnable flag is false. It depends on spellLevels and has to run again after these change, as
// handleGuildSelfInfo does.
void Guild::guildSpellLearns() {
    spellsLearned.clear();
    const entities::TemplateLoader* tables = entities::TemplateLoader::getInstance();
    for (std::uint8_t i = 0; i < spellLevels.size(); ++i) {
        if (spellLevels[i] == 0) continue;
        const auto kind = static_cast<std::uint8_t>(FirstSpellKind + i);
        const entities::GuildLevelTpl* level = tables->findGuildLevelTpl(spellLevels[i], entities::GuildUpgrade{kind});
        if (level) spellsLearned.push_back(std::make_unique<entities::GuildSpellTpl>(entities::GuildSpellTpl{level, kind, false}));
    }
}

const std::vector<entities::GuildMarketTpl>& Guild::getGuildMarkets() {
    markets.clear();
    for (const auto& goods : entities::TemplateLoader::getInstance()->guildMarket()) {
        // Goods one level above the shop are kept as a preview. With shop level 2, goods needing
        // level 2 are listed as available, those needing 3 are listed with available 0, and those
        // needing 4 are dropped.
        if (goods->needLevel > guildInfo.shopLevel + 1) continue;
        // The row is a copy, so setting available doesn't touch the shared template.
        markets.push_back(*goods);
        markets.back().available = goods->needLevel <= guildInfo.shopLevel ? 1 : 0;
    }
    return markets;
}

// Raises the first-join event only when the player is in a guild and the novice step isn't done
// yet. The step is completed before the event, so observers already find it recorded.
void Guild::checkIsFirstJoinGuild() {
    if (guildInfo.guildId == 0 || !gNovice || gNovice->checkWeakNovice(WEAK_NOVICE_GUILD_FIRST_JOIN)) return;
    gNovice->completeWeakNovice(WEAK_NOVICE_GUILD_FIRST_JOIN);
    guildFirstJoinEvent.trigger();
}

// Looks only for the guild's presence in the invitation list, whatever the applied value of that
// row. handleGuildSearch uses it to mark its results.
bool Guild::isInvited(std::uint32_t guildId) const {
    return std::any_of(invitations.begin(), invitations.end(), [&](const auto& guild) { return guild->guildId == guildId; });
}

// Empties the lists tied to a guild. The plain values, such as guildInfo, spellLevels and the
// ranking stamps, are left as they are. The two donation lists go together with members, because
// they point to records which members owns and frees.
void Guild::clearLeaveGuild() {
    searchResults.clear();
    invitations.clear();
    membersByToday.clear();
    membersByTotal.clear();
    members.clear();
    spellsOnOffer.clear();
    spellsLearned.clear();
    guildStories.clear();
    verifyItems.clear();
    blessingRewards.clear();
    allRanks.clear();
    playerRanks.clear();
    guildRanks.clear();
    historyItems.clear();
    markets.clear();
}

void Guild::clearBlessing() {
    blessingRewards.clear();
    blessingTpl = nullptr;
    blessingCount = 0;
}

// Indexes from 0, unlike getStoryGuildIdx, which returns places from 1: the player at place 3 is
// found here at index 2.
const entities::GuildStoryRankInfo* Guild::getRankItem(entities::GuildStoryRankType type, std::uint16_t index) const {
    switch (type) {
        case entities::GUILD_STORY_RANK_GUILD: return rowAt(guildRanks, index);
        case entities::GUILD_STORY_RANK_PERSONAL: return rowAt(playerRanks, index);
        case entities::GUILD_STORY_RANK_ALL: return rowAt(allRanks, index);
        case entities::GUILD_STORY_RANK_HISTORY: return rowAt(historyItems, index);
    }
    return nullptr;
}

// Finds the player's place in a ranking: by guild id in the guild list, by uid in the two player
// lists. 0 stands for not ranked, for no character and for the history, which has no place to
// report.
std::uint16_t Guild::getStoryGuildIdx(entities::GuildStoryRankType type) const {
    if (!gCharacter) return 0;
    const entities::PlayerPublicInfo& self = gCharacter->selfInfo;
    switch (type) {
        case entities::GUILD_STORY_RANK_GUILD: return placeOf(guildRanks, [&](const auto& row) { return row.guildId == self.guildId; });
        case entities::GUILD_STORY_RANK_PERSONAL: return placeOf(playerRanks, [&](const auto& row) { return row.uid == self.uid; });
        case entities::GUILD_STORY_RANK_ALL: return placeOf(allRanks, [&](const auto& row) { return row.uid == self.uid; });
        case entities::GUILD_STORY_RANK_HISTORY: return 0;
    }
    return 0;
}

// Empties the one list the type names and leaves the other three alone. With clean false it does
// nothing.
void Guild::cleanStoryItems(entities::GuildStoryRankType type, bool clean) {
    if (!clean) return;
    if (type == entities::GUILD_STORY_RANK_GUILD) guildRanks.clear();
    if (type == entities::GUILD_STORY_RANK_PERSONAL) playerRanks.clear();
    if (type == entities::GUILD_STORY_RANK_ALL) allRanks.clear();
    if (type == entities::GUILD_STORY_RANK_HISTORY) historyItems.clear();
}

// Returns the address rather than the value, so that the same lookup serves the fetch, which reads
// the stamp, and the reply, which writes it. The null at the end matters because the reply's type
// is cast from a raw byte and may match no case.
std::uint32_t* Guild::stampOf(entities::GuildStoryRankType type) {
    switch (type) {
        case entities::GUILD_STORY_RANK_GUILD: return &guildRankStamp;
        case entities::GUILD_STORY_RANK_PERSONAL: return &playerRankStamp;
        case entities::GUILD_STORY_RANK_ALL: return &allRankStamp;
        case entities::GUILD_STORY_RANK_HISTORY: return &historyStamp;
    }
    return nullptr;
}

// The history has an event of its own without an argument; the other rankings share one event that
// carries the type, so a view can ignore those it doesn't show.
void Guild::raiseRankEvent(entities::GuildStoryRankType type) {
    if (type == entities::GUILD_STORY_RANK_HISTORY) {
        guildStoryHistoryEvent.trigger();
    } else {
        guildStoryRankEvent.trigger(type);
    }
}

// Like the other handlers of one line, it keeps nothing and passes the server's result code
// straight to the observers.
void Guild::handleGuildApply(client::PacketIn& packet) { guildApplyEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildCreate(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    // A refused creation must not pass the next real join off as the new guild.
    if (result == 0 && gCharacter) gCharacter->guildCreatedMark = true;
    guildCreateEvent.trigger(result);
}

void Guild::handleGuildSearch(client::PacketIn& packet) {
    // The rows are gathered in a local list and then replace the old results as a whole, so an
    // empty reply clears the list. Pointers to earlier results end with the move.
    std::vector<std::unique_ptr<entities::GuildItem>> found;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        auto& row = found.emplace_back(std::make_unique<entities::GuildItem>());
        readSearchRow(packet, *row);
        row->applied = isInvited(row->guildId) ? 1 : 0;
    }
    searchResults = std::move(found);
    guildSearchEvent.trigger();
}

void Guild::handleGuildSearchById(client::PacketIn& packet) {
    auto found = std::make_unique<entities::GuildItem>();
    readSearchRow(packet, *found);
    found->applied = 0;
    // The service owns the found guild and the event only lends it: the pointer holds until the
    // next reply of this kind replaces it.
    searchedGuild = std::move(found);
    guildSearchByIdEvent.trigger(searchedGuild.get());
}

void Guild::handleGuildInviteAddApply(client::PacketIn& packet) {
    std::vector<std::unique_ptr<entities::GuildItem>> invited;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        auto& row = invited.emplace_back(std::make_unique<entities::GuildItem>());
        // In this packet the applied byte comes before the guild row, so it has to be read first.
        row->applied = packet.ReadByte();
        readGuildRow(packet, *row);
    }
    // The search results may already be on display, so guilds named in the new list are marked
    // there too. Searches made later get the same mark through isInvited.
    for (const auto& row : invited) {
        for (const auto& found : searchResults) {
            if (found->guildId == row->guildId) found->applied = 1;
        }
    }
    invitations = std::move(invited);
    guildInviteListEvent.trigger();
}

void Guild::handleGuildInvite(client::PacketIn& packet) {
    // Read into a variable first, because C++ doesn't fix the order in which arguments are
    // evaluated; two reads inside the trigger call could swap the fields.
    const std::uint32_t guildId = packet.ReadUInt();
    guildInviteEvent.trigger(guildId, packet.ReadByte());
}

void Guild::handleGuildCancelApply(client::PacketIn& packet) {
    const std::uint32_t guildId = packet.ReadUInt();
    guildCancelApplyEvent.trigger(guildId, packet.ReadByte());
}

void Guild::handleGuildInfo(client::PacketIn& packet) {
    // Starts from the held data, so fields that this packet doesn't carry keep their values.
    entities::GuildInfo info = guildInfo;
    info.guildId = packet.ReadUInt();
    info.name = packet.ReadString();
    info.value = packet.ReadUInt();
    info.leaderNickname = packet.ReadString();
    info.notice = packet.ReadString();
    info.funds = packet.ReadUInt();
    info.value2 = packet.ReadUInt();
    info.level = packet.ReadByte();
    info.shopLevel = packet.ReadByte();
    info.storehouseLevel = packet.ReadByte();
    info.altarLevel = packet.ReadByte();
    info.spellHallLevel = packet.ReadByte();
    info.time1 = packet.Read<std::int64_t>();
    info.time2 = packet.Read<std::int64_t>();
    info.owed = packet.ReadUInt();
    guildInfo = std::move(info);
    engine::log("guidename:%s", guildInfo.name.c_str());
    guildInfoEvent.trigger();
    guildUpgradeEvent.trigger();
    guildBuildingEvent.trigger();
    // Until the novice flags are loaded it can't be told whether the first join was already
    // celebrated, so the check is left out.
    if (gNovice && gNovice->flagsLoaded) checkIsFirstJoinGuild();
}

// Applies an incremental update: a list of new or changed members, then a list of uids to remove.
// Members in neither list stay untouched. The order is store, remove, sort, so that the sort sees
// the final values.
void Guild::handleGuildMembers(client::PacketIn& packet) {
    const std::vector<entities::GuildMember> updated = readMemberEntries(packet);
    const std::vector<std::uint32_t> removed = packet.ReadList<std::uint32_t>();
    std::unique_ptr<entities::GuildMember> newSelf;
    for (const entities::GuildMember& entry : updated) storeMember(entry, newSelf);
    for (std::uint32_t uid : removed) removeMember(uid);
    sortMembers();
    // A newly made record of the player is held back until after the sort and then put in front,
    // since memberOrder would otherwise place it among the rest.
    if (newSelf) members.insert(members.begin(), std::move(newSelf));
    guildMemberStateEvent.trigger();
    guildContributionEvent.trigger(0);
    guildMemberListEvent.trigger();
    guildInviteListEvent.trigger();
    guildDonateEvent.trigger(0);
}

std::vector<entities::GuildMember> Guild::readMemberEntries(client::PacketIn& packet) {
    std::vector<entities::GuildMember> entries;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::GuildMember& member = entries.emplace_back();
        member.uid = packet.ReadUInt();
        member.nickname = packet.ReadString();
        member.vip = packet.ReadByte() == 1;
        member.value = packet.ReadUShort();
        member.duty = packet.ReadByte();
        member.profession = packet.ReadByte();
        member.gender = packet.ReadByte();
        member.level = packet.ReadUShort();
        member.contribution = packet.ReadUInt();
        member.todayDonate = packet.ReadUInt();
        member.totalContribution = packet.ReadUInt();
        member.value2 = packet.ReadUInt();
        member.stateTime = packet.Read<std::uint64_t>();
        // On the wire a state time of 0 means online. It is then replaced by the current time, so
        // that stateTime holds a real moment for each member and can be compared in memberOrder.
        member.online = member.stateTime == 0;
        if (member.online) member.stateTime = static_cast<std::uint64_t>(engine::Clock::nowSeconds());
    }
    return entries;
}

// Updates the member with this uid or creates one. Overwriting the record in place keeps its
// address, so both donation lists see the new values without being touched.
void Guild::storeMember(const entities::GuildMember& entry, std::unique_ptr<entities::GuildMember>& newSelf) {
    entities::GuildMember* member = getGuildMember(entry.uid);
    // The player's new record isn't in members yet, so a second entry for the same uid in one
    // packet would miss it there and create a duplicate.
    if (!member && newSelf && newSelf->uid == entry.uid) member = newSelf.get();
    if (!member) {
        auto made = std::make_unique<entities::GuildMember>();
        member = made.get();
        // Both lists receive the raw pointer before ownership moves to newSelf or members. The
        // move doesn't change the address, so the pointers remain good.
        membersByToday.push_back(member);
        membersByTotal.push_back(member);
        (entry.uid == selfUid() ? newSelf : members.emplace_back()) = std::move(made);
    }
    *member = entry;
}

void Guild::removeMember(std::uint32_t uid) {
    auto sameUid = [&](const auto& member) { return member->uid == uid; };
    // The pointer lists come first: the match reads the uid through the pointer, and erasing from
    // members frees the record. In the reverse order these two searches would read freed memory.
    eraseFirst(membersByToday, sameUid);
    eraseFirst(membersByTotal, sameUid);
    eraseFirst(members, sameUid);
}

void Guild::sortMembers() {
    // Both donation lists run from the largest amount down. Stable sorting keeps members with
    // equal amounts in their former order, so rows don't jump about between updates.
    std::stable_sort(membersByToday.begin(), membersByToday.end(),
                     [](const auto* a, const auto* b) { return a->todayDonate > b->todayDonate; });
    std::stable_sort(membersByTotal.begin(), membersByTotal.end(),
                     [](const auto* a, const auto* b) { return a->totalContribution > b->totalContribution; });
    std::stable_sort(members.begin(), members.end(), memberOrder);
}

// Moves the player's record to the front and shifts those before it back by one, keeping their
// order: A, B, own, C becomes own, A, B, C. Nothing happens when the player isn't in the list.
void Guild::ownRecordFirst() {
    const std::uint32_t uid = selfUid();
    auto own = std::find_if(members.begin(), members.end(), [&](const auto& member) { return member->uid == uid; });
    if (own != members.end()) std::rotate(members.begin(), own, own + 1);
}

void Guild::handleGuildPlacardChange(client::PacketIn& packet) { guildPlacardEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildQuit(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    // Only a real leave is marked; a refused one is no longer under way.
    if (result == 0 && gCharacter) gCharacter->guildQuitMark = true;
    if (result != 0) quitting = false;
    guildQuitEvent.trigger(result);
}

void Guild::onGuildIdChange(std::uint32_t guildId) {
    // The leave is over once the player is out of the guild he quit.
    if (guildId != quitFromGuildId) quitting = false;
}

void Guild::handleGuildFire(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    if (gCharacter) gCharacter->guildExpelledMark = true;
    guildFireEvent.trigger(result);
}

void Guild::handleGuildDonate(client::PacketIn& packet) { guildDonateEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildBuy(client::PacketIn& packet) { guildBuyEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildSelfInfo(client::PacketIn& packet) {
    const std::uint8_t blessings = packet.ReadByte();
    std::array<std::uint8_t, 6> levels{};
    // Six levels in slot order, one byte each; slot i belongs to building kind 6 + i.
    for (std::uint8_t& level : levels) level = packet.ReadByte();
    const std::uint32_t rewardTplid = packet.ReadUInt();
    const std::uint32_t rewardCount = packet.ReadUInt();
    const std::uint32_t rejoinSeconds = packet.ReadUInt();
    blessingsLeft = blessings;
    spellLevels = levels;
    pendingRewardTplid = rewardTplid;
    pendingRewardCount = rewardCount;
    // The server sends a remaining time, which is turned into a moment on the client clock so it
    // needn't be counted down: 60 seconds received at 1000 gives 1060.
    rejoinTime = engine::Clock::nowSeconds() + rejoinSeconds;
    // Has to follow the assignment of spellLevels, from which it is computed, and precede the
    // events, whose observers may read the learned spells.
    guildSpellLearns();
    guildSelfInfoEvent.trigger();
    guildSpellEvent.trigger();
    guildBlessingRewardEvent.trigger(pendingRewardTplid);
}

void Guild::handleGuildRename(client::PacketIn& packet) { guildRenameEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildStory(client::PacketIn& packet) {
    std::vector<entities::GuildStory> read;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::GuildStory& story = read.emplace_back();
        story.id = packet.ReadUInt();
        story.kind = packet.ReadByte();
        story.text1 = packet.ReadString();
        story.text2 = packet.ReadString();
        story.value8 = packet.ReadByte();
        story.value32 = packet.ReadUInt();
        story.time = packet.Read<std::uint64_t>();
        story.timeText = storyTimeText(story.time);
    }
    // Stories are merged by id: a known one is overwritten in place, a new one is added, and those
    // the packet doesn't mention stay.
    for (entities::GuildStory& entry : read) {
        auto found = std::find_if(guildStories.begin(), guildStories.end(), [&](const auto& story) { return story->id == entry.id; });
        entities::GuildStory* story = found != guildStories.end() ? found->get() : guildStories.emplace_back(std::make_unique<entities::GuildStory>()).get();
        *story = std::move(entry);
        // Reads the text from the stored story, because the entry has just been moved from.
        if (story->kind == MaintenanceEvent) engine::log("guild maintenance: %s", story->text1.c_str());
    }
    // Latest first. The whole list is sorted, since an update may change the time of a story
    // already held.
    std::stable_sort(guildStories.begin(), guildStories.end(), [](const auto& a, const auto& b) { return a->time > b->time; });
    guildStoryEvent.trigger();
}

void Guild::handleGuildVerifyOperate(client::PacketIn& packet) { guildVerifyOperateEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildVerify(client::PacketIn& packet) {
    std::vector<entities::GuildVerifyItem> read;
    for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
        entities::GuildVerifyItem& entry = read.emplace_back();
        entry.uid = packet.ReadUInt();
        entry.nickname = packet.ReadString();
        entry.level = packet.ReadUShort();
        entry.value2 = packet.ReadUInt();
        entry.applyTime = packet.Read<std::uint64_t>();
    }
    const std::vector<std::uint32_t> removed = packet.ReadList<std::uint32_t>();
    // Applicants are merged by uid, as the stories are by id. Removals run afterwards, so a uid
    // present in both lists of the packet ends up removed.
    for (entities::GuildVerifyItem& entry : read) {
        entities::GuildVerifyItem* item = findByUid(verifyItems, entry.uid);
        if (!item) item = verifyItems.emplace_back(std::make_unique<entities::GuildVerifyItem>()).get();
        *item = std::move(entry);
    }
    for (std::uint32_t uid : removed) eraseFirst(verifyItems, [&](const auto& item) { return item->uid == uid; });
    std::stable_sort(verifyItems.begin(), verifyItems.end(), [](const auto& a, const auto& b) { return a->applyTime > b->applyTime; });
    guildVerifyListEvent.trigger();
    guildVerifyCountEvent.trigger();
    guildVerifyBadgeEvent.trigger();
}

void Guild::handleGuildTransfer(client::PacketIn& packet) { guildTransferEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildMail(client::PacketIn& packet) { guildMailEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildDutyChange(client::PacketIn& packet) { guildDutyChangeEvent.trigger(packet.ReadByte()); }

void Guild::handleGuildBlessing(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    // The reward fields follow only a result of 0. On any other result nothing more is read and
    // the values of the last blessing stay, while the event still reports the code.
    if (result == 0) {
        const std::uint8_t kind = packet.ReadByte();
        const std::uint32_t tplid = packet.ReadUInt();
        const std::uint32_t count = packet.ReadUInt();
        blessingResult = kind;
        pendingRewardTplid = tplid;
        pendingRewardCount = count;
        blessingTpl = entities::TemplateLoader::getInstance()->findItemTpl(tplid);
        blessingCount = count;
    }
    guildBlessingEvent.trigger(result);
}

void Guild::handleGuildOneKeyBlessing(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    std::vector<std::unique_ptr<entities::GuildItemInfo>> rewards;
    if (result == 0) {
        const entities::TemplateLoader* tables = entities::TemplateLoader::getInstance();
        for (std::uint16_t left = packet.ReadUShort(); left > 0; --left) {
            // The template id is read in its own statement ahead of the count, which fixes the
            // order of the two reads.
            const entities::ItemTpl* tpl = tables->findItemTpl(packet.ReadUInt());
            rewards.push_back(std::make_unique<entities::GuildItemInfo>(entities::GuildItemInfo{tpl, packet.ReadUInt()}));
        }
    }
    // Done for a refusal too, where the new list is empty, so rewards of an earlier blessing
    // aren't shown again. The event is the same one that a single blessing raises.
    blessingRewards = std::move(rewards);
    guildBlessingEvent.trigger(result);
}

void Guild::handleGuildDismiss(client::PacketIn&) {
    if (gCharacter) gCharacter->guildExpelledMark = true;
    // While the player's own quit is under way, the end of the guild is no news: the dismiss mark
    // and the dissolve event are kept for a guild that was dissolved around him.
    if (quitting) return;
    if (gCharacter) gCharacter->guildDismissMark = true;
    // The monitor clears the guild lists and tells the player.
    guildDissolveEvent.trigger();
}

void Guild::handleGuildMemberState(client::PacketIn& packet) {
    const std::uint32_t uid = packet.ReadUInt();
    const std::uint8_t online = packet.ReadByte();
    if (entities::GuildMember* member = getGuildMember(uid)) {
        // Set for both directions, so for a member who has just left it is the moment he went
        // offline and puts him first among offline members of the same duty.
        member->stateTime = static_cast<std::uint64_t>(engine::Clock::nowSeconds());
        member->online = online != 0;
    }
    std::stable_sort(members.begin(), members.end(), memberOrder);
    // The sort treats the player like any other member, so his record has to be brought back to
    // the front afterwards. This also runs for an unknown uid, where the list merely keeps its
    // order.
    ownRecordFirst();
    guildMemberStateEvent.trigger();
}

void Guild::handleGuildResetTodayDonate(client::PacketIn&) {
    // The records are shared, so the donation lists see the zeros as well. With all amounts equal,
    // membersByToday needs no new sort.
    for (const auto& member : members) member->todayDonate = 0;
    guildDonateEvent.trigger(0);
}

void Guild::handleGuildGainDonate(client::PacketIn& packet) { guildGainDonateEvent.trigger(packet.ReadUInt()); }

void Guild::handleGuildStoryState(client::PacketIn& packet) {
    const std::uint8_t state = packet.ReadByte();
    // The flag byte exists only in states 2 to 4. The short circuit of && keeps it from being read
    // in the others, where the flag is false.
    const bool flag = (state >= 2 && state <= 4) && packet.ReadByte() == 1;
    m_storyState = state;
    // The same byte means different things: in states 2 and 3 it tells whether the player is
    // signed up, in state 4 whether the battle has started. Each branch leaves the other value as
    // it was, so a sign-up from state 3 survives into state 4. The remaining states reset both.
    if (state == 2 || state == 3) {
        signedUp = flag;
        // State 2 starts the inspire count afresh; state 3 keeps it.
        if (state == 2) inspireCount = 0;
    } else if (state == 4) {
        m_isStart = flag;
    } else {
        m_isStart = false;
        signedUp = false;
    }
    engine::log("================================================m_storyState=%i,m_isStart= %i", m_storyState,
                m_isStart ? 1 : 0);
    guildStoryStateEvent.trigger();
}

void Guild::handleGuildStorySignup(client::PacketIn& packet) {
    const std::uint8_t result = packet.ReadByte();
    if (result <= 1) signedUp = true;  // signed up now (0) or already (1)
    guildStorySignupEvent.trigger(result);
}

void Guild::handleGuildStoryRankFetch(client::PacketIn& packet) {
    const auto type = static_cast<entities::GuildStoryRankType>(packet.ReadByte());
    const std::uint32_t stamp = packet.ReadUInt();
    const std::string rows = packet.ReadString();
    // The old rows go before the new ones are read, because readRankRows only appends. A reply
    // that can't be parsed therefore leaves the list empty.
    cleanStoryItems(type, true);
    std::uint32_t* held = stampOf(type);
    // A stamp of 0 doesn't overwrite the held one, and the next fetch sends the earlier stamp
    // again. A type without a stamp is skipped.
    if (held && stamp != 0) *held = stamp;
    readRankRows(type, rows);
    raiseRankEvent(type);
}

void Guild::readRankRows(entities::GuildStoryRankType type, const std::string& document) {
    tinyxml2::XMLDocument xml;
    // Fails on an empty string as well as on broken XML, since tinyxml2 reports an empty document
    // as an error. The root test guards the dereference below against a document without any
    // element.
    if (xml.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS || !xml.RootElement()) {
        engine::log("guild battle list %u: the rows are no XML, the list stays empty", static_cast<unsigned>(type));
        return;
    }
    // The type is the same for all rows of one document and selects both the list and the row
    // class. A type that matches none adds nothing.
    entities::xml::eachChild(*xml.RootElement(), "row", [&](const tinyxml2::XMLElement& row) {
        if (type == entities::GUILD_STORY_RANK_GUILD) appendRow<entities::GuildStoryGuildRankItem>(guildRanks, row);
        if (type == entities::GUILD_STORY_RANK_PERSONAL) appendRow<entities::GuildStoryPersonalRankItem>(playerRanks, row);
        if (type == entities::GUILD_STORY_RANK_ALL) appendRow<entities::GuildStoryAllRankItem>(allRanks, row);
        if (type == entities::GUILD_STORY_RANK_HISTORY) appendRow<entities::GuildStoryPersonalHistoryItem>(historyItems, row);
    });
}

void Guild::handleGuildStoryInspire(client::PacketIn& packet) {
    // The server sends the total, so the count is replaced and not added to.
    inspireCount = packet.ReadUShort();
    guildStoryInspireEvent.trigger();
}

void Guild::handleGuildStoryGameOver(client::PacketIn& packet) {
    const std::uint16_t value = packet.ReadUShort();
    // Both flags are reset before the event, so observers already see the battle as over.
    // m_storyState keeps its value until the next state packet.
    m_isStart = false;
    signedUp = false;
    guildStoryGameOverEvent.trigger(value);
}

void Guild::handleGuildStoryEnter(client::PacketIn& packet) { guildStoryEnterEvent.trigger(packet.ReadByte()); }

}  // namespace dal
