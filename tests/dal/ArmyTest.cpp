/*
 * Checks dal::gArmy from both sides: its calls must produce exact request bytes, and delivered
 * messages must update its units, formation and mercenaries and raise the matching event. The
 * handlers attached in SetUp record event names in a list that is not emptied during a test, so
 * expectations on it cover everything since the test began.
 */
#include "dal/Army.h"

#include <string>
#include <vector>

#include "SentRequest.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/ServiceFixture.h"

namespace {

struct Raised {
    void onArmy() { names.push_back("army"); }
    void onNature() { names.push_back("nature"); }
    void onFormation() { names.push_back("formation"); }
    void onMercenary() { names.push_back("mercenary"); }
    std::vector<std::string> names;
};

// The character's own uid is 1001.
class ArmyTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"level": 12, "profession": 1, "uid": 1001})"; }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        army = dal::gArmy;
        // Stops the setup before a null army is used for attaching handlers.
        ASSERT_NE(army, nullptr);
        army->armyUpdateEvent.attach(shared::bind(&Raised::onArmy, &raised));
        army->armyNatureEvent.attach(shared::bind(&Raised::onNature, &raised));
        army->formationEvent.attach(shared::bind(&Raised::onFormation, &raised));
        army->mercenaryEvent.attach(shared::bind(&Raised::onMercenary, &raised));
    }
    dal::Army* army = nullptr;
    Raised raised;
};

using Names = std::vector<std::string>;

}  // namespace

// Field widths show in the expected bytes: types and slots take one byte, a grid two and a uid
// four, lowest byte first, so grid 0x0102 becomes 0201. Clearing a formation slot sends FF, and
// removing a mercenary sends uid 0.
TEST_F(ArmyTest, RequestsMatchTheirWireLayout) {
    support::expectGoldenRequests(server, {
        {"upgrade", [&] { army->upgrade(entities::ARMY_KNIGHT); }, 205, "03"},
        {"natureUpgrade", [&] { army->natureUpgrade(); }, 206, ""},
        {"natureTransfer",
         [&] { army->natureTransfer(entities::CurrencyType(2), entities::ARMY_GRIFFIN, entities::ARMY_NATURE_HP); }, 207,
         "02 02 05"},
        {"formationAdjust", [&] { army->formationAdjust(entities::FormationType(1), entities::ARMY_MOG); }, 211, "01 04"},
        {"formationAdjust clearing the slot",
         [&] { army->formationAdjust(entities::FormationType(2), entities::ArmyType(dal::Army::EmptySlot)); }, 211, "02 FF"},
        {"mercenarySet", [&] { army->mercenarySet(entities::GameGridType(0x0102), 0x0A0B0C0D); }, 2101, "0201 0D0C0B0A"},
        {"mercenarySet removing", [&] { army->mercenarySet(entities::GameGridType(4), 0); }, 2101, "0400 00000000"},
    });
}

// Types 3 and 1 arrive first. The second message overwrites type 1 where it stands, at index 1,
// and appends type 0, so an index stays with its type across updates.
TEST_F(ArmyTest, UnitsAreOverwrittenByTypeInOrderOfFirstArrival) {
    deliver(R"({"message": "armies", "armies": [{"type": 3, "level": 2, "nature": 1}, {"type": 1, "level": 5, "nature": 4}]})");
    deliver(R"({"message": "armies", "armies": [{"type": 1, "level": 6, "nature": 2}, {"type": 0, "level": 1}]})");
    ASSERT_EQ(army->armies.size(), 3u);
    EXPECT_EQ(army->armies[0].type, entities::ARMY_KNIGHT);
    EXPECT_EQ(army->armies[1].type, entities::ARMY_SWORDSMAN);
    EXPECT_EQ(army->armies[1].level, 6);
    EXPECT_EQ(army->armies[1].nature, entities::ARMY_NATURE_ATTACK_MAGIC);
    EXPECT_EQ(army->armies[2].type, entities::ARMY_SENTRY);
    deliver(R"({"message": "army_nature", "level": 4, "experience": 70})");
    EXPECT_EQ(army->natureLevel, 4);
    EXPECT_EQ(army->natureExp, 70);
    EXPECT_EQ(raised.names, (Names{"army", "army", "nature"}));
}

// Slots start as 255. The bytes 1, 2, 255 are stored in reverse, giving 255, 2, 1.
TEST_F(ArmyTest, FormationBytesFillTheSlotsLastToFirst) {
    EXPECT_EQ(army->formation, (std::array<std::uint32_t, 3>{255, 255, 255}));
    deliver(R"({"message": "formation", "bytes": [1, 2, 255]})");
    EXPECT_EQ(army->formation, (std::array<std::uint32_t, 3>{255, 2, 1}));
    EXPECT_EQ(raised.names, (Names{"formation"}));
}

TEST_F(ArmyTest, MercenariesAreReplacedAndAFriendIsFiredFromEveryGrid) {
    deliver(R"({"message": "mercenaries", "mercenaries": [{"grid": 9, "uid": 5}]})");
    // This list replaces the earlier one, so grid 9 is gone. Uid 77 holds two grids and uid 1001,
    // the character himself, holds grid 7.
    deliver(R"({"message": "mercenaries", "mercenaries": [{"grid": 3, "uid": 77}, {"grid": 5, "uid": 78},
        {"grid": 6, "uid": 77}, {"grid": 7, "uid": 1001}]})");
    ASSERT_EQ(army->mercenaries.size(), 4u);
    EXPECT_EQ(army->mercenaries[0].grid, entities::GameGridType(3));
    EXPECT_EQ(raised.names, (Names{"mercenary", "mercenary"}));

    army->fireFriend(77);
    // An empty delivery returns the requests sent meanwhile: one removal for grid 3 and one for
    // grid 6.
    EXPECT_EQ(deliver(""), (std::vector<std::string>{sent(2101, "0300" "00000000"), sent(2101, "0600" "00000000")}));
    // Uid 1001 does stand in grid 7, yet no request may go out for him.
    army->fireFriend(1001);  // the character himself
    army->fireFriend(42);    // not hired
    EXPECT_TRUE(deliver("").empty());
    // A message without a list counts as an empty one and clears the mercenaries.
    deliver(R"({"message": "mercenaries"})");
    EXPECT_TRUE(army->mercenaries.empty());
}
