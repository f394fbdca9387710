/*
 * Checks the sentences that combat reports are turned into, both for captures between players and
 * for arena fights. A report's numbers choose a localized text, the player's own uid decides from
 * whose side it is told, and the finished line is stored under its kind. A stored line blocks
 * later ones of that kind until it is deleted, so the table tests delete before each row. The
 * remaining tests send reports as server messages or change the text table to see how lines are
 * kept and how unfit formats are handled.
 */
#include "dal/CombatReport.h"

#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "shared/function.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"

namespace {

constexpr std::uint32_t Own = 1001;
// Stands for any player who is not the user; it just has to differ from Own.
constexpr std::uint32_t Other = 7;

struct Counter {
    void onReports() { ++count; }
    int count = 0;
};

class CombatReportTest : public support::ServiceFixture {
protected:
    void SetUp() override {
        support::ServiceFixture::SetUp();
        reports = dal::gCombatReport;
        ASSERT_NE(reports, nullptr);
        // The expected sentences say "You" wherever a party has the uid Own, so the tables hold
        // only if the logged-in character really has that uid.
        ASSERT_EQ(dal::gCharacter->selfInfo.uid, Own);
        reports->reportsEvent.attach(shared::bind(&Counter::onReports, &raised));
    }
    // A record of Ann, Bob and Cid (parties 1 to 3).
    static entities::SlaveLogItem record(std::uint32_t event, std::uint32_t uid1, std::uint32_t role, std::uint32_t uid2,
                                         std::string name2, std::uint32_t uid3, std::uint32_t interaction,
                                         std::uint32_t value) {
        entities::SlaveLogItem item;
        item.event = static_cast<entities::SlaveEventType>(event);
        item.uid1 = uid1;
        item.name1 = "Ann";
        item.role = static_cast<entities::SlaveType>(role);
        item.uid2 = uid2;
        // The second name is the one passed in, so a test can try text that would matter to a
        // formatter.
        item.name2 = std::move(name2);
        item.uid3 = uid3;
        item.name3 = "Cid";
        item.interaction = static_cast<entities::SlaveInteractiveType>(interaction);
        item.value = value;
        return item;
    }
    std::string line(std::uint8_t kind) const {
        auto found = reports->reports.find(kind);
        return found == reports->reports.end() ? "<none>" : found->second;
    }

    dal::CombatReport* reports = nullptr;
    Counter raised;
};

struct SlaveCase {
    // The event chooses the group of sentences. Event 10 has none, so its line is empty.
    std::uint32_t event;
    // The party with the uid Own fixes the point of view: for event 1, Own as uid1 gives "You
    // captured Bob." and Own as uid2 gives "Ann captured you." When all three are Own, uid1 wins,
    // and when none is, the line is empty.
    std::uint32_t uid1, uid2, uid3;
    // Role and interaction matter for event 9, where role 3 selects the guard's wording and
    // interactions 1 to 6 have a text. For events 1, 2, 4 and 7 value is the outcome, 0 for
    // failure and 1 for success. For event 9 it is the amount gained, and for event 5 the gold;
    // events 3 and 8 do not use it.
    std::uint32_t role, interaction, value;
    // Empty where no sentence fits, such as outcome 2 of event 1 or interaction 7 of event 9.
    const char* expected;
};

// Names: Ann (uid1), Bob (uid2), Cid (uid3).
const SlaveCase SlaveCases[] = {
    {1, Own, Other, Other, 1, 0, 0, "You failed to capture Bob; Bob got away."},
    {1, Own, Other, Other, 1, 0, 1, "You captured Bob."},
    {1, Other, Own, Other, 1, 0, 0, "Ann failed to capture you; you fought Ann off."},
    {1, Other, Own, Other, 1, 0, 1, "Ann captured you."},
    {1, Own, Other, Other, 1, 0, 2, ""},
    {2, Own, Other, Other, 1, 0, 0, "You tried to take Bob from Cid, but Cid held on."},
    {2, Own, Other, Other, 1, 0, 1, "You took Bob from Cid."},
    {2, Other, Own, Other, 1, 0, 0, "Ann tried to take you from Cid and failed."},
    {2, Other, Own, Other, 1, 0, 1, "Ann took you from Cid."},
    {2, Other, Other, Own, 1, 0, 0, "Ann tried to take your servant Bob and failed."},
    {2, Other, Other, Own, 1, 0, 1, "Ann took your servant Bob."},
    {2, Own, Own, Own, 1, 0, 1, "You took Bob from Cid."},
    {2, Other, Other, Other, 1, 0, 1, ""},
    {3, Own, Other, Other, 1, 0, 9, "You set Bob free."},
    {3, Other, Own, Other, 1, 0, 9, "Ann set you free."},
    {4, Own, Other, Other, 1, 0, 0, "You tried to rescue Cid from Bob, but Cid was too strong."},
    {4, Own, Other, Other, 1, 0, 1, "You rescued Cid from Bob."},
    {4, Other, Own, Other, 1, 0, 0, "Ann tried to rescue you from Cid, but Cid was too strong."},
    {4, Other, Own, Other, 1, 0, 1, "Ann rescued you from Cid."},
    {4, Other, Other, Own, 1, 0, 0, "You defended your servant against Ann."},
    {4, Other, Other, Own, 1, 0, 1, "Ann rescued your servant."},
    {5, Own, Other, Other, 1, 0, 40, "You collected 40 gold from Bob."},
    {5, Other, Own, Other, 1, 0, 40, ""},
    {6, Own, Other, Other, 1, 0, 40, "You paid off Bob."},
    {6, Other, Own, Other, 1, 0, 40, "Ann collected 40 gold from you."},
    {7, Own, Other, Other, 1, 0, 0, "You rose against Bob and failed."},
    {7, Own, Other, Other, 1, 0, 1, "You rose against Bob and broke free."},
    {7, Other, Own, Other, 1, 0, 0, "Ann rose against you and failed."},
    {7, Other, Own, Other, 1, 0, 1, "Ann rose against you and broke free."},
    {8, Own, Other, Other, 1, 0, 3, "You broke free by ransom."},
    {8, Other, Own, Other, 1, 0, 3, "Ann broke free by ransom."},
    {9, Own, Other, Other, 1, 1, 5, "You praised Bob: +5."},
    {9, Other, Own, Other, 1, 1, 5, "Ann praised you: +5."},
    {9, Own, Other, Other, 3, 1, 5, "As guard you praised Bob: +5."},
    {9, Other, Own, Other, 3, 1, 5, "The guard Ann praised you: +5."},
    {9, Own, Other, Other, 1, 2, 5, "You teased Bob: +5."},
    {9, Other, Own, Other, 1, 2, 5, "Ann teased you: +5."},
    {9, Own, Other, Other, 3, 2, 5, "As guard you teased Bob: +5."},
    {9, Other, Own, Other, 3, 2, 5, "The guard Ann teased you: +5."},
    {9, Own, Other, Other, 1, 3, 5, "You trained with Bob: +5."},
    {9, Other, Own, Other, 1, 3, 5, "Ann trained with you: +5."},
    {9, Own, Other, Other, 3, 3, 5, "As guard you trained Bob: +5."},
    {9, Other, Own, Other, 3, 3, 5, "The guard Ann trained you: +5."},
    {9, Own, Other, Other, 1, 4, 5, "You gave Bob a rest: +5."},
    {9, Other, Own, Other, 1, 4, 5, "Ann gave you a rest: +5."},
    {9, Own, Other, Other, 3, 4, 5, "As guard you rested: +5."},
    {9, Other, Own, Other, 3, 4, 5, "The guard Ann let you rest: +5."},
    {9, Own, Other, Other, 1, 5, 5, "You sent Bob to work: +5."},
    {9, Other, Own, Other, 1, 5, 5, "Ann sent you to work: +5."},
    {9, Own, Other, Other, 3, 5, 5, "As guard you worked: +5."},
    {9, Other, Own, Other, 3, 5, 5, "The guard Ann put you to work: +5."},
    {9, Own, Other, Other, 1, 6, 5, "Bob shared a meal: +5."},
    {9, Other, Own, Other, 1, 6, 5, "Ann shared a meal: +5."},
    {9, Own, Other, Other, 3, 6, 5, "As guard you feasted: +5."},
    {9, Other, Own, Other, 3, 6, 5, "The guard Ann feasted with you: +5."},
    {9, Own, Other, Other, 1, 7, 5, ""},
    {9, Own, Other, Other, 1, 0, 5, ""},
    {10, Own, Other, Other, 1, 0, 0, ""},
};

}  // namespace

TEST_F(CombatReportTest, EveryCaptureRowGivesItsLine) {
    for (const SlaveCase& c : SlaveCases) {
        SCOPED_TRACE(std::to_string(c.event) + ": " + c.expected);
        // Without this the first row's line would stay in place and every later row would be
        // compared with it.
        reports->deleteReportByType(dal::CombatReport::SlaveKind);
        reports->slaveReport(record(c.event, c.uid1, c.role, c.uid2, "Bob", c.uid3, c.interaction, c.value));
        EXPECT_EQ(line(dal::CombatReport::SlaveKind), c.expected);
    }
}

TEST_F(CombatReportTest, EveryArenaOutcomeGivesItsLine) {
    // The value is the new place when the ranking changes: 12 after a lost defence means a fall to
    // place 12. There 0 means the place is kept and 0xFFFF that the player dropped out. A won
    // defence and a lost challenge ignore it, as the 4 and the 12 in those rows show.
    struct Case {
        bool passive, win;
        int value;
        const char* expected;
    } cases[] = {
        {true, true, 4, "You were challenged by [Zed] and won."},
        {true, false, 0, "You were challenged by [Zed] and lost; your place is kept."},
        {true, false, 0xFFFF, "You were challenged by [Zed] and lost; you left the ranking."},
        {true, false, 12, "You were challenged by [Zed] and lost; you fell to place 12."},
        {false, false, 12, "You challenged [Zed] and lost."},
        {false, true, 0, "You challenged [Zed] and won; your place is kept."},
        {false, true, 3, "You challenged [Zed] and won; you rose to place 3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        reports->deleteReportByType(dal::CombatReport::ArenaKind);
        reports->areanReport(Other, "Zed", c.passive, c.win, c.value);
        EXPECT_EQ(line(dal::CombatReport::ArenaKind), c.expected);
    }
}

TEST_F(CombatReportTest, RepliesStoreTheFirstLineOfAKindUntilItIsDeleted) {
    deliver(R"({"message": "slave_report", "event": 1, "uid1": 1001, "uid2": 7, "name2": "Bob", "value": 1})");
    EXPECT_EQ(line(dal::CombatReport::SlaveKind), "You captured Bob.");
    EXPECT_TRUE(support::logged("combatreport slave:You captured Bob."));
    deliver(R"({"message": "slave_report", "event": 3, "uid1": 7, "name1": "Ann"})");
    // The second report is dropped because a capture line is still held, yet it raises the event
    // like the first.
    EXPECT_EQ(line(dal::CombatReport::SlaveKind), "You captured Bob.");
    EXPECT_EQ(raised.count, 2);

    reports->deleteReportByType(dal::CombatReport::SlaveKind);
    // Deleting raises the same event as a report, so a listener also learns that a line has gone.
    EXPECT_EQ(raised.count, 3);
    deliver(R"({"message": "slave_report", "event": 3, "uid1": 7, "name1": "Ann"})");
    EXPECT_EQ(line(dal::CombatReport::SlaveKind), "Ann set you free.");

    // The message names no winner and is read as a defeat. Its 65535 is the 0xFFFF of the table
    // above, so the line says that the player left the ranking.
    deliver(R"({"message": "arena_report", "name": "Zed", "passive": true, "value": 65535})");
    EXPECT_EQ(line(dal::CombatReport::ArenaKind), "You were challenged by [Zed] and lost; you left the ranking.");
    EXPECT_TRUE(support::logged("arean report:You were challenged by [Zed] and lost; you left the ranking."));
}

TEST_F(CombatReportTest, AnUnknownKindRaisesTheEventAndStoresNothing) {
    deliver(R"({"message": "combat_report", "kind": 3})");
    // Listeners are called even though there is nothing new to show, so a handler cannot take the
    // event as proof of a stored line.
    EXPECT_EQ(raised.count, 1);
    EXPECT_TRUE(reports->reports.empty());
}

TEST_F(CombatReportTest, ANameWithAConversionIsShownAsText) {
    // The name may only ever be an argument to the format. Used as part of the format itself, %s
    // would read an argument that was not passed and %n would write to memory.
    reports->slaveReport(record(1, Own, 1, Other, "%s%n", Other, 0, 1));
    EXPECT_EQ(line(dal::CombatReport::SlaveKind), "You captured %s%n.");
}

TEST_F(CombatReportTest, AFormatThatDoesNotTakeItsArgumentsGivesItsKey) {
    // Two of the texts ask for the wrong type: the capture line takes a number where a name is
    // passed, and the winning arena text takes a string where the place is passed.
    tables.write("localized.txt", "\"slave_log_zb_1\" = \"You captured %d.\";\n"
                                  "\"arena_accord\" = \"You challenged\";\n"
                                  "\"arena_accord_win\" = \" and won %s.\";\n");
    // Drops the texts already loaded, so the next lookup reads the table just written. It has to
    // come after the write and before the reports.
    GameUtils::purgeGameUtils();
    reports->slaveReport(record(1, Own, 1, Other, "Bob", Other, 0, 1));
    reports->areanReport(Other, "Zed", false, true, 3);
    EXPECT_EQ(line(dal::CombatReport::SlaveKind), "slave_log_zb_1");
    // An arena line is put together from parts, so only the unfit part is replaced by its key. A
    // capture line is one format, and there the key takes the place of the whole line.
    EXPECT_EQ(line(dal::CombatReport::ArenaKind), "You challenged [Zed]arena_accord_win");
    // The letter in brackets is the argument that was passed, s for the name and d for the place,
    // not the one the text asked for.
    EXPECT_TRUE(support::loggedInOrder({"localized format of slave_log_zb_1 does not take (s)",
                                        "localized format of arena_accord_win does not take (d)"}));
}
