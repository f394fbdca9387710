/*
 * Turns fight records from the server into localized lines and keeps one per kind for display. A
 * packet is decoded in handleFetchRecord(), which passes it to the capture or the arena formatter;
 * the result goes into the reports map and reportsEvent fires. Capture lines are chosen by a table
 * keyed on the event, the player's part in it and a value, except for event 9, which has its own
 * key table. The capture formatter needs a living gCharacter, because the wording depends on whose
 * uid is the player's own.
 */
#include "dal/CombatReport.h"

#include <array>
#include <utility>

#include "GameUtils.h"
#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Log.h"
#include "shared/function.h"
#include "ui/TextCut.h"

namespace dal {

CombatReport* gCombatReport = nullptr;

namespace {

constexpr std::uint16_t SC_FETCH_RECORD = 2600;

constexpr std::size_t SlaveLineBytes = 1023;
constexpr std::size_t ArenaPieceBytes = 255;
// A value that is no count: it selects the separate "out" text for a lost passive fight.
constexpr int ArenaOut = 0xFFFF;
// Records with this role use the second pair of columns in InteractionKeys.
constexpr std::uint32_t GuardRole = 3;

// What a capture line is filled from: the three names and the value.
struct SlaveFacts {
    std::array<std::string, 3> names;
    std::uint32_t value = 0;
};

// Argument sources of a format: 0 the value (unsigned), 1 to 3 the names.
template <int Which>
auto argument(const SlaveFacts& facts) {
    // The branch has to be chosen at compile time, since the two return different types. The name
    // pointer stays valid only as long as facts does.
    if constexpr (Which == 0) {
        return static_cast<unsigned>(facts.value);
    } else {
        return facts.names[Which - 1].c_str();
    }
}

// Builds the argument kinds and the arguments from the same number list, so the two cannot
// disagree. fillWith<1, 0> passes "su" with the first name and the value, fillWith<3, 2, 3> passes
// "sss" with names 3, 2 and 3, and fillWith<> passes an empty list.
template <int... Which>
std::string fillWith(const char* key, const SlaveFacts& facts) {
    static constexpr char kinds[] = {(Which == 0 ? 'u' : 's')..., '\0'};
    return GameUtils::formatLocalized(key, kinds, argument<Which>(facts)...);
}

using Filler = std::string (*)(const char*, const SlaveFacts&);

// Which uid of the record is compared with the player's own. Other1 says only that the first is
// someone else, so it also holds when the player is the second or third.
enum class Who { Own1, Other1, Own2, Own3 };
// Marks rows that accept each value. It is tested before the comparison, as the record's value is
// unsigned.
constexpr int AnyValue = -1;

// One rule of the table: event, part and value must all fit before key and fill are used. For
// event 4 with the player as uid2 and value 1, the line is slave_log_ju_2 filled with names 1 and
// 3; with value 2 no row fits.
struct SlaveRow {
    std::uint32_t event;
    Who who;
    int value;
    const char* key;
    Filler fill;
};

// Events 1 to 8; the first row that matches gives the line.
const SlaveRow SlaveRows[] = {
    {1, Who::Own1, 0, "slave_log_zb_3", fillWith<2, 2>},
    {1, Who::Own1, 1, "slave_log_zb_1", fillWith<2>},
    {1, Who::Other1, 0, "slave_log_zb_4", fillWith<1, 1>},
    {1, Who::Other1, 1, "slave_log_zb_2", fillWith<1>},
    {2, Who::Own1, 0, "slave_log_qd_1", fillWith<2, 3, 3>},
    {2, Who::Own1, 1, "slave_log_qd_2", fillWith<2, 3>},
    {2, Who::Own2, 0, "slave_log_qd_3", fillWith<1, 3>},
    {2, Who::Own2, 1, "slave_log_qd_4", fillWith<1, 3>},
    {2, Who::Own3, 0, "slave_log_qd_5", fillWith<1, 2>},
    {2, Who::Own3, 1, "slave_log_qd_6", fillWith<1, 2>},
    {3, Who::Own1, AnyValue, "slave_log_sf_1", fillWith<2>},
    {3, Who::Other1, AnyValue, "slave_log_sf_2", fillWith<1>},
    {4, Who::Own1, 0, "slave_log_ju_5", fillWith<3, 2, 3>},
    {4, Who::Own1, 1, "slave_log_ju_6", fillWith<3, 2>},
    {4, Who::Own2, 0, "slave_log_ju_1", fillWith<1, 3, 3>},
    {4, Who::Own2, 1, "slave_log_ju_2", fillWith<1, 3>},
    {4, Who::Own3, 0, "slave_log_ju_3", fillWith<1>},
    {4, Who::Own3, 1, "slave_log_ju_4", fillWith<1>},
    {5, Who::Own1, AnyValue, "slave_log_jy_1", fillWith<0, 2>},
    {6, Who::Own1, AnyValue, "slave_log_dq_2", fillWith<2>},
    {6, Who::Other1, AnyValue, "slave_log_dq_1", fillWith<1, 0>},
    {7, Who::Own1, 0, "slave_log_fk_2", fillWith<2>},
    {7, Who::Own1, 1, "slave_log_fk_4", fillWith<2>},
    {7, Who::Other1, 0, "slave_log_fk_1", fillWith<1>},
    {7, Who::Other1, 1, "slave_log_fk_3", fillWith<1>},
    {8, Who::Own1, AnyValue, "slave_log_fk_6", fillWith<>},
    {8, Who::Other1, AnyValue, "slave_log_fk_5", fillWith<1>},
};

// Kept out of the row table because its text depends on the interaction kind and the role instead
// of the value.
constexpr std::uint32_t InteractionEvent = 9;

// Event 9 by interaction kind 1 to 6: (own, other) without the guard role, then with it.
constexpr const char* InteractionKeys[6][4] = {
    {"slave_log_fd_1", "slave_log_fd_2", "slave_log_fd_13", "slave_log_fd_14"},
    {"slave_log_fd_3", "slave_log_fd_4", "slave_log_fd_15", "slave_log_fd_16"},
    {"slave_log_fd_5", "slave_log_fd_6", "slave_log_fd_17", "slave_log_fd_18"},
    {"slave_log_fd_7", "slave_log_fd_8", "slave_log_fd_19", "slave_log_fd_20"},
    {"slave_log_fd_9", "slave_log_fd_10", "slave_log_fd_21", "slave_log_fd_22"},
    {"slave_log_fd_11", "slave_log_fd_11", "slave_log_fd_23", "slave_log_fd_24"},
};

// The guard's own lines of these kinds show only the value.
bool takesValueAlone(std::uint32_t interaction) { return interaction == 4 || interaction == 5 || interaction == 6; }

bool matches(Who who, std::uint32_t own, std::uint32_t uid1, std::uint32_t uid2, std::uint32_t uid3) {
    switch (who) {
    case Who::Own1: return uid1 == own;
    case Who::Other1: return uid1 != own;
    case Who::Own2: return uid2 == own;
    case Who::Own3: return uid3 == own;
    }
    // Reached only for a value outside the enum; all four enumerators return above.
    return false;
}

// Kinds outside 1 to 6 give an empty line, which also keeps the table index in range. Kind 2
// without the guard role, seen by the other side, takes row 1, column 1: slave_log_fd_4 with name
// 1 and the value. Kind 4 with the guard role, the player's own, takes row 3, column 2:
// slave_log_fd_19 with the value alone.
std::string interactionLine(std::uint32_t interaction, std::uint32_t role, bool own, const SlaveFacts& facts) {
    if (interaction < 1 || interaction > 6) return "";
    const bool guard = role == GuardRole;
    const char* key = InteractionKeys[interaction - 1][(guard ? 2 : 0) + (own ? 0 : 1)];
    if (!own) return fillWith<1, 0>(key, facts);
    if (guard && takesValueAlone(interaction)) return fillWith<0>(key, facts);
    return fillWith<2, 0>(key, facts);
}

std::string localized(const char* key) { return GameUtils::getLocalizedString(key); }

std::string arenaValue(const char* key, int value) {
    // Only this formatted piece is cut; the heading and the name that areanReport() adds are not
    // counted.
    return ui::TextCut::head(GameUtils::formatLocalized(key, "d", value), ArenaPieceBytes);
}

// A win ignores the value. For a loss, 0 and 65535 have their own texts and must be tested before
// the general case; 5 would be formatted into arena_passive_lost.
std::string passiveOutcome(bool win, int value) {
    if (win) return localized("arena_passive_win");
    if (value == 0) return localized("arena_passive_lost1");
    if (value == ArenaOut) return localized("arena_passive_out");
    return arenaValue("arena_passive_lost", value);
}

// The reverse of the passive case: here a loss ignores the value, and a win with 0 has its own
// text.
std::string accordOutcome(bool win, int value) {
    if (!win) return localized("arena_accord_lost");
    if (value == 0) return localized("arena_accord_win1");
    return arenaValue("arena_accord_win", value);
}

}  // namespace

CombatReport::CombatReport() { gCombatReport = this; }

CombatReport::~CombatReport() { gCombatReport = nullptr; }

bool CombatReport::init() {
    FrontServer::getInstance()->registerHandler(SC_FETCH_RECORD, shared::bind(&CombatReport::handleFetchRecord, this));
    return true;
}

// Frees the kind's slot, so that the next record of that kind can be stored. The event fires even
// if nothing was there to erase.
void CombatReport::deleteReportByType(std::uint8_t kind) {
    reports.erase(kind);
    reportsEvent.trigger();
}

std::string CombatReport::slaveLine(const entities::SlaveLogItem& record, std::uint32_t own) {
    const std::uint32_t event = record.event;
    const SlaveFacts facts{{record.name1, record.name2, record.name3}, record.value};
    std::string line;
    if (event == InteractionEvent) {
        line = interactionLine(record.interaction, record.role, record.uid1 == own, facts);
    } else {
        for (const SlaveRow& row : SlaveRows) {
            if (row.event != event || !matches(row.who, own, record.uid1, record.uid2, record.uid3)) continue;
            // The cast is exact, because AnyValue is the table's only negative value and is ruled
            // out first.
            if (row.value != AnyValue && static_cast<std::uint32_t>(row.value) != record.value) continue;
            line = row.fill(row.key, facts);
            // Stops at the first fit, so the order of rows matters: where the player is both uid1
            // and uid2, the Own1 row comes first and wins.
            break;
        }
    }
    return ui::TextCut::head(line, SlaveLineBytes);
}

void CombatReport::slaveReport(const entities::SlaveLogItem& record) {
    std::string line = slaveLine(record, gCharacter->selfInfo.uid);
    engine::log("combatreport slave:%s", line.c_str());
    // emplace() leaves an existing entry alone; assigning through the index operator would replace
    // a line that has not been deleted yet.
    reports.emplace(SlaveKind, std::move(line));
}

void CombatReport::areanReport(std::uint32_t, std::string name, bool passive, bool win, int value) {
    std::string line;
    if (passive) {
        line = localized("arena_passive") + " [" + name + "] " + passiveOutcome(win, value);
    } else {
        line = localized("arena_accord") + " [" + name + "]" + accordOutcome(win, value);
    }
    engine::log("arean report:%s", line.c_str());
    reports.emplace(ArenaKind, std::move(line));
}

void CombatReport::handleFetchRecord(client::PacketIn& packet) {
    const std::uint8_t kind = packet.ReadByte();
    if (kind == SlaveKind) {
        entities::SlaveLogItem record;
        // The reads follow the packet's field order and must not be rearranged.
        record.event = static_cast<entities::SlaveEventType>(packet.ReadByte());
        record.uid1 = packet.ReadUInt();
        record.name1 = packet.ReadString();
        record.role = static_cast<entities::SlaveType>(packet.ReadByte());
        record.uid2 = packet.ReadUInt();
        record.name2 = packet.ReadString();
        record.uid3 = packet.ReadUInt();
        record.name3 = packet.ReadString();
        record.interaction = static_cast<entities::SlaveInteractiveType>(packet.ReadByte());
        record.value = packet.ReadUInt();
        slaveReport(record);
    } else if (kind == ArenaKind) {
        // Read into variables one by one, since C++ does not fix the order in which call arguments
        // are evaluated.
        const std::uint32_t uid = packet.ReadUInt();
        std::string name = packet.ReadString();
        // Only 1 counts as true, here and for the win flag.
        const bool passive = packet.ReadByte() == 1;
        const bool win = packet.ReadByte() == 1;
        const auto value = static_cast<int>(packet.ReadUInt());
        areanReport(uid, std::move(name), passive, win, value);
    }
    // Fires after either kind was handled, and also for an unknown kind, where the map is
    // unchanged.
    reportsEvent.trigger();
}

}  // namespace dal
