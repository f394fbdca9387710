/*
 * Drives the player's bag with server messages and checks the grid table, the raised events, the
 * character's equipment and the bytes of outgoing requests. A test hands JSON to deliver() or
 * update(), the bag behind dal::gBag takes it in, and its events land in order in the Raised
 * record that the test compares. The bag, the character and the tutorial step are reached through
 * globals, so the fixture's SetUp has to log in before a test touches them. Grid numbers carry
 * meaning throughout: low ones are worn equipment, the bag starts at 20 and the storehouse at 200.
 */
#include "dal/Bag.h"

#include <string>
#include <vector>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Clock.h"
#include "entities/ItemInfo.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "ui/TipText.h"

namespace {

// What the bag raises, in order: "new:<uid>", "tip", "update", "late", "open", "openLate", "shown:<uid>".
struct Raised {
    // Only the uid is written down, not the pointer, so the record stays readable even if the item
    // is replaced later.
    void onNew(entities::ItemInfo* item) { names.push_back("new:" + std::to_string(item->uid)); }
    void onTip() { names.push_back("tip"); }
    void onUpdate() { names.push_back("update"); }
    void onLate() { names.push_back("late"); }
    void onOpen() { names.push_back("open"); }
    void onOpenLate() { names.push_back("openLate"); }
    void onShown(entities::ItemInfo* item) { names.push_back("shown:" + std::to_string(item->uid)); }
    std::vector<std::string> names;
};

// A warrior of level 12, past the forced tutorial, whose bag the devserver fills at login: the
// helmet worn, a sword and five rubies in the bag.
class BagTest : public support::ServiceFixture {
protected:
    std::string character() const override { return R"({"level": 12, "profession": 1})"; }
    std::string startState() const override {
        // Uids 11, 12 and 13 on grids 1, 20 and 21 are the base that the tests below count on;
        // changing them here shifts many expected values.
        return R"({"open_count": 40, "bag": [{"tplid": 1002, "grid": 1, "uid": 11},
                  {"tplid": 1001, "grid": 20, "uid": 12}, {"tplid": 2001, "grid": 21, "uid": 13, "count": 5}]})";
    }
    void SetUp() override {
        // The login runs first, since it fills the bag that is fetched next. The handlers are
        // attached last, so the events of the login are not recorded and each test starts with an
        // empty list.
        support::ServiceFixture::SetUp();
        bag = dal::gBag;
        ASSERT_NE(bag, nullptr);
        // At step 21 the forced tutorial still counts as running and checkEquipTip answers 0, so
        // tips need at least this value here.
        dal::gNovice->step = 22;
        watch();
    }
    void watch() {
        bag->newItemEvent.attach(shared::bind(&Raised::onNew, &raised));
        bag->equipTipEvent.attach(shared::bind(&Raised::onTip, &raised));
        bag->bagUpdateEvent.attach(shared::bind(&Raised::onUpdate, &raised));
        bag->bagUpdateLateEvent.attach(shared::bind(&Raised::onLate, &raised));
        bag->openCountEvent.attach(shared::bind(&Raised::onOpen, &raised));
        bag->openCountLateEvent.attach(shared::bind(&Raised::onOpenLate, &raised));
        bag->showItemEvent.attach(shared::bind(&Raised::onShown, &raised));
    }
    // One reply 50 of these items (JSON list members) and grid clears.
    void update(const std::string& items, const std::string& clears = "") {
        // Both arguments are pasted in as raw text, so callers join members with commas and leave
        // out the brackets. An empty string gives an empty list: update("", "20") sends no items
        // and clears grid 20.
        deliver(R"({"message": "bag_update", "items": [)" + items + R"(], "clears": [)" + clears + "]}");
    }
    // 0 stands for an empty grid, so test items need a uid other than 0. The index goes straight
    // into the table and must lie inside it.
    std::uint64_t uidAt(int grid) const { return bag->grids[grid] ? bag->grids[grid]->uid : 0; }

    dal::Bag* bag = nullptr;
    Raised raised;
};

// The same character with nothing sent at login.
class FreshBagTest : public BagTest {
protected:
    // With this state the bag is still not loaded after login, so the test's own first update
    // counts as the first one.
    std::string startState() const override { return "{}"; }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(BagTest, TheStartStateFillsTheTableAndTheWornEquipment) {
    EXPECT_TRUE(bag->loaded);
    EXPECT_TRUE(bag->characterReady);
    EXPECT_EQ(bag->openCount, 40);
    EXPECT_EQ(uidAt(1), 11u);
    EXPECT_EQ(uidAt(20), 12u);
    ASSERT_NE(bag->grids[21], nullptr);
    EXPECT_EQ(bag->grids[21]->toItemPropInfo()->count, 5);
    // Only the helmet on grid 1 reaches the character; the sword on grid 20 is equipment too, but
    // it lies in the bag.
    ASSERT_EQ(dal::gCharacter->selfInfo.equipment.size(), 1u);
    EXPECT_EQ(dal::gCharacter->selfInfo.equipment[0]->uid, 11u);
}

TEST_F(BagTest, EveryRequestMatchesItsBytes) {
    // Each row holds a name, the call, the request number and the body in hex. Numbers go out
    // lowest byte first: gridSplit(21, 3) sends 21 as 1500 and 3 as 0300, and a uid takes eight
    // bytes. showItem sends nothing for a uid the bag does not hold, while fetchShowItem sends
    // 0x4D although no such item is held.
    support::expectGoldenRequests(server, {
        {"unlockRow", [&] { bag->unlockRow(1); }, 52, "0100"},
        {"gridSplit", [&] { bag->gridSplit(21, 3); }, 53, "1500 0300"},
        {"gridSwap", [&] { bag->gridSwap(20, 4); }, 54, "1400 0400"},
        {"sell", [&] { bag->sell(0x0102030405060708ull, 2); }, 55, "0807060504030201 0200"},
        {"tidy", [&] { bag->tidy(); }, 56, ""},
        {"use", [&] { bag->use(13, 5); }, 57, "0D00000000000000 0500"},
        {"showItem", [&] { bag->showItem(12); }, 58, "0C00000000000000"},
        {"showItem of an item not held", [&] { bag->showItem(999); }, support::NoRequest, ""},
        {"fetchShowItem", [&] { bag->fetchShowItem(0x4D); }, 60, "4D00000000000000"},
    });
}

TEST_F(FreshBagTest, TheFirstUpdateRaisesNoNewItemOrTipLaterOnesDo) {
    EXPECT_FALSE(bag->loaded);
    const std::string ring = R"({"tplid": 1006, "grid": 22, "uid": 31})";
    // The ring is new to the bag, yet the first update only fills the table and sets loaded, so a
    // full bag arriving at once does not announce each item.
    update(ring);
    EXPECT_EQ(raised.names, (Names{"update", "late"}));
    EXPECT_TRUE(bag->loaded);
    raised.names.clear();
    // The known ring is sent again beside the new one to show that an unchanged item stays silent.
    // Update and late come once for the whole message, after the events of its items.
    update(R"({"tplid": 1008, "grid": 23, "uid": 32}, )" + ring);
    EXPECT_EQ(raised.names, (Names{"new:32", "tip", "update", "late"}));
    EXPECT_EQ(bag->tipItemId, 32u);
}

TEST_F(BagTest, AGrownStackIsANewItemButNeverATip) {
    struct Case {
        const char* name;
        int count;
        Names expected;
    } cases[] = {
        {"grown", 7, {"new:13", "update", "late"}},
        {"same", 7, {"update", "late"}},
        {"shrunk", 2, {"update", "late"}},
    };
    // The cases share one bag and depend on their order: the stack goes from 5 to 7, stays at 7,
    // then drops to 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.names.clear();
        update(R"({"tplid": 2001, "grid": 21, "uid": 13, "count": )" + std::to_string(c.count) + "}");
        EXPECT_EQ(raised.names, c.expected);
    }
}

TEST_F(BagTest, TheEquipmentTipPicksTheGridWorthIt) {
    // worn: the items at their worn grids before the new one arrives at grid 30
    struct Case {
        const char* name;
        std::string worn;
        std::string fresh;
        // The worn grid the tip proposes, or 0 for no tip. Rings have grids 5 and 6, jewelry 7 and
        // 8. A free grid of the pair wins without a comparison, so the weaker ring 1006 is offered
        // grid 6 beside a worn 1008. With both taken, the new item must beat a worn one, and grid
        // 5 is preferred when both are weaker.
        std::uint16_t expected;
    } cases[] = {
        {"ring, both ring grids empty", "", R"({"tplid": 1006, "uid": 50})", 5},
        {"ring, grid 5 worn: grid 6 without comparing", R"({"tplid": 1008, "grid": 5, "uid": 40})",
         R"({"tplid": 1006, "uid": 50})", 6},
        {"ring, both worn and stronger", R"({"tplid": 1008, "grid": 5, "uid": 40}, {"tplid": 1008, "grid": 6, "uid": 41})",
         R"({"tplid": 1006, "uid": 50})", 0},
        {"ring, the second one weaker", R"({"tplid": 1008, "grid": 5, "uid": 40}, {"tplid": 1006, "grid": 6, "uid": 41})",
         R"({"tplid": 1008, "uid": 50})", 6},
        {"ring, the first one weaker", R"({"tplid": 1006, "grid": 5, "uid": 40}, {"tplid": 1006, "grid": 6, "uid": 41})",
         R"({"tplid": 1008, "uid": 50})", 5},
        {"jewelry, both grids empty", "", R"({"tplid": 1009, "uid": 50})", 7},
        {"jewelry, grid 7 worn", R"({"tplid": 1009, "grid": 7, "uid": 40})", R"({"tplid": 1009, "uid": 50})", 8},
        {"helmet, the worn one as good", "", R"({"tplid": 1002, "uid": 50})", 0},
        {"helmet, strengthened over the worn one", "", R"({"tplid": 1002, "uid": 50, "strength": 2})", 1},
        {"necklace, nothing worn", "", R"({"tplid": 1004, "uid": 50})", 2},
        {"coat, nothing worn", "", R"({"tplid": 1005, "uid": 50})", 3},
        {"sword, nothing worn", "", R"({"tplid": 1001, "uid": 50})", 4},
        {"staff, not for a warrior", "", R"({"tplid": 1003, "uid": 50})", 0},
        {"medal, above the character's level", "", R"({"tplid": 1007, "uid": 50, "expires_in": 60})", 0},
        {"a prop", "", R"({"tplid": 2002, "uid": 50, "count": 1})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the case before, so that uid 50 arrives as a new item each time. The helmet on
        // grid 1 is not cleared, which is why the helmet cases list nothing as worn.
        update("", "5, 6, 7, 8, 30");
        if (!c.worn.empty()) update(c.worn);
        // Without this reset, a case that expects no tip would still see the 50 left by an earlier
        // one.
        bag->tipItemId = 0;
        // substr(1) drops the opening brace so that the grid can be put in front: {"tplid": 1006,
        // "uid": 50} becomes {"grid": 30, "tplid": 1006, "uid": 50}.
        update(R"({"grid": 30, )" + c.fresh.substr(1));
        EXPECT_EQ(bag->checkEquipTip(bag->grids[30]), c.expected);
        EXPECT_EQ(bag->tipItemId, c.expected ? 50u : 0u);
    }
}

TEST_F(BagTest, NoTipOutsideTheBeginnersWindow) {
    const std::string sword = R"({"tplid": 1001, "grid": 30, "uid": 50})";
    update(sword);
    EXPECT_EQ(bag->checkEquipTip(bag->grids[30]), 4);
    EXPECT_EQ(bag->checkEquipTip(bag->grids[1]), 0) << "worn already";
    dal::gNovice->step = 21;
    EXPECT_EQ(bag->checkEquipTip(bag->grids[30]), 0) << "forced tutorial running";
    // The step goes back to 22 so that the level alone can be the cause of the next 0.
    dal::gNovice->step = 22;
    deliver(R"({"message": "level", "level": 30})");
    EXPECT_EQ(bag->checkEquipTip(bag->grids[30]), 0) << "level 30";
    raised.names.clear();
    update(R"({"tplid": 1004, "grid": 31, "uid": 51})");
    // The necklace has a free grid and would bring a tip at level 12. At level 30 the tip is gone,
    // but the new item is still announced.
    EXPECT_EQ(raised.names, (Names{"new:51", "update", "late"}));
}

TEST_F(BagTest, GridClearsEmptyTheGridsAndTheCharactersEquipmentFollows) {
    // One message puts a sword on grid 4 and clears grid 20, so both lists of a reply must take
    // effect.
    update(R"({"tplid": 1001, "grid": 4, "uid": 14})", "20");
    EXPECT_EQ(uidAt(20), 0u);
    ASSERT_EQ(dal::gCharacter->selfInfo.equipment.size(), 2u);
    EXPECT_EQ(dal::gCharacter->selfInfo.weapon, bag->grids[4]->tpl);
    // Grid 77 is already empty, 349 is the last grid of the table, and 350 and 65535 lie past it.
    // None of them may disturb the clears of grids 1 and 4.
    update("", "1, 4, 77, 349, 350, 65535");
    EXPECT_EQ(uidAt(1), 0u);
    EXPECT_EQ(uidAt(4), 0u);
    EXPECT_TRUE(dal::gCharacter->selfInfo.equipment.empty());
    EXPECT_EQ(dal::gCharacter->selfInfo.weapon, nullptr);
    EXPECT_EQ(uidAt(21), 13u) << "grids not named stay";
}

TEST_F(BagTest, AnItemBeyondTheTableIsDroppedAndLogged) {
    // The bad item comes first, so finding uid 61 on the last grid proves that reading went on
    // after the drop.
    update(R"({"tplid": 1004, "grid": 350, "uid": 60}, {"tplid": 1004, "grid": 349, "uid": 61})");
    EXPECT_TRUE(support::logged("bad item pos, too big"));
    EXPECT_EQ(bag->findItemByItemId(60), nullptr);
    EXPECT_EQ(uidAt(349), 61u);
}

// Mend: an unreadable item no longer drops the rest of the update on the floor.
TEST_F(BagTest, AnUnreadableItemKeepsWhatWasReadAndFinishesTheUpdate) {
    // Unlike a grid past the table, which costs only its own item, an unknown template ends the
    // reading: the item behind it and the clear of grid 20 are not reached. What came before is
    // kept, and the closing steps of the update still run.
    update(R"({"tplid": 1004, "grid": 2, "uid": 70}, {"tplid": 9999, "grid": 25, "uid": 71},
              {"tplid": 1006, "grid": 26, "uid": 72})",
           "20");
    EXPECT_TRUE(support::loggedInOrder({"can not find item tpl when tplid=9999", "bad item info when bag update",
                                        "bag update: the grid clears after the bad item are lost"}));
    EXPECT_EQ(uidAt(2), 70u);
    EXPECT_EQ(bag->findItemByItemId(72), nullptr) << "out of reach after the bad item";
    EXPECT_EQ(uidAt(20), 12u) << "its clears are lost";
    EXPECT_EQ(raised.names, (Names{"new:70", "update", "late"})) << "worn at once: no tip";
    EXPECT_EQ(dal::gCharacter->selfInfo.equipment.size(), 2u) << "the necklace is pushed to the character";
}

TEST_F(BagTest, TheOpenCountReplyStoresAndTellsTwice) {
    deliver(R"({"message": "bag_open_count", "count": 45})");
    EXPECT_EQ(bag->openCount, 45);
    EXPECT_EQ(raised.names, (Names{"open", "openLate"}));
}

TEST_F(BagTest, TheShowResultToastsOnlyOnSuccess) {
    // Result 1 must leave the toast record empty. The second message carries no result and counts
    // as success, so the single record checked afterwards can only come from it.
    deliver(R"({"message": "bag_show_result", "result": 1})");
    EXPECT_TRUE(ui::TipText::shownRecord().empty());
    deliver(R"({"message": "bag_show_result"})");
    ASSERT_EQ(ui::TipText::shownRecord().size(), 1u);
    EXPECT_EQ(ui::TipText::shownRecord()[0].text, GameUtils::getLocalizedString("friend_show_item"));
    EXPECT_EQ(ui::TipText::shownRecord()[0].fontSize, 30);
}

TEST_F(BagTest, TheEleventhShownItemPushesTheFirstOut) {
    std::string items;
    Names expected;
    for (int uid = 1; uid <= 11; ++uid) {
        // The comma goes before every message but the first. The std::string wrapper is needed
        // because two plain character pointers cannot be added.
        items += (uid > 1 ? ", " : "") + std::string(R"({"message": "bag_show_item", "item": {"tplid": 1001, "uid": )") +
                 std::to_string(uid) + "}}";
        expected.push_back("shown:" + std::to_string(uid));
    }
    // The twelfth message names an unknown template. It raises no event and takes no place in the
    // list, so uids 2 to 11 remain and not 3 to 11.
    deliver(items + R"(, {"message": "bag_show_item", "item": {"tplid": 9999, "uid": 12}})");
    EXPECT_EQ(raised.names, expected) << "an unreadable item is not shown";
    ASSERT_EQ(bag->shownItems.size(), 10u);
    EXPECT_EQ(bag->shownItems.front()->uid, 2u);
    EXPECT_EQ(bag->shownItems.back()->uid, 11u);
}

TEST_F(BagTest, CheckCanInBagLooksAtTheOpenGridsOnly) {
    // Two open grids are 20 and 21, which hold the sword and the rubies, so no empty grid can help
    // and only the ruby stack has room.
    deliver(R"({"message": "bag_open_count", "count": 2})");
    struct Case {
        const char* name;
        std::uint32_t tplid;
        bool bound;
        std::uint16_t count;
        // The stack already holds 5: 94 more make 99 and fit, 95 make 100 and do not. An item with
        // another bound flag or template cannot join the stack and would need an empty open grid.
        bool expected;
    } cases[] = {
        {"the stack fills up to its limit", 2001, false, 94, true},
        {"one more than the limit", 2001, false, 95, false},
        {"another bound flag", 2001, true, 1, false},
        {"another template, no empty open grid", 2002, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bag->checkCanInBag(c.tplid, c.bound, c.count), c.expected);
    }
    deliver(R"({"message": "bag_open_count", "count": 3})");
    EXPECT_TRUE(bag->checkCanInBag(2002, false, 1)) << "grid 22 is open and empty";
}

// Mend: an open count past the bag stops at its last grid instead of reading on.
TEST_F(BagTest, CheckCanInBagStopsAtTheLastBagGrid) {
    std::string items;
    // Together with the sword on 20 and the rubies on 21, this occupies each bag grid up to 199,
    // the last one before the storehouse.
    for (int grid = 22; grid <= 199; ++grid)
        items += R"(, {"tplid": 1004, "grid": )" + std::to_string(grid) + R"(, "uid": )" + std::to_string(1000 + grid) + "}";
    // Each piece starts with a comma and a space, so the first two characters are cut to keep the
    // list valid.
    update(items.substr(2));
    deliver(R"({"message": "bag_open_count", "count": 65535})");
    EXPECT_FALSE(bag->checkCanInBag(2002, false, 1)) << "the empty storehouse is not the bag";
    // A full bag still takes one more ruby, because it joins the stack of 5 on grid 21.
    EXPECT_TRUE(bag->checkCanInBag(2001, false, 1));
}

TEST_F(BagTest, QueriesReadTheTable) {
    // The grids are chosen to sit on the borders: 19 is the last one before the bag and 200 the
    // first of the storehouse. The second helmet goes on grid 3, so that one template is worn
    // twice.
    update(R"({"tplid": 2001, "grid": 19, "uid": 80, "count": 2}, {"tplid": 2001, "grid": 200, "uid": 81, "count": 7},
              {"tplid": 1001, "grid": 4, "uid": 82}, {"tplid": 1002, "grid": 3, "uid": 83}, {"tplid": 1008, "grid": 5, "uid": 84},
              {"tplid": 1009, "grid": 7, "uid": 85})");
    // 2 on grid 19 and 5 on grid 21 make 7. The storehouse stack on grid 200 would raise the sum
    // to 14.
    EXPECT_EQ(bag->getBagItemCountByTplId(2001), 7u) << "worn grids and the bag, not the storehouse";
    EXPECT_EQ(bag->getBagItemCountByTplId(1002), 2u);
    EXPECT_EQ(bag->findItemByTplid(2001)->uid, 80u) << "first in grid order";
    EXPECT_EQ(bag->findItemByTplid(4242), nullptr);
    EXPECT_EQ(bag->findItemByItemId(81)->grid, 200);
    EXPECT_EQ(bag->findItemByGrid(350), nullptr);
    EXPECT_EQ(bag->findItemByGrid(4)->uid, 82u);
    EXPECT_EQ(bag->findEquipAtEquipPosition(entities::EQUIP_POSITION_WEAPON)->uid, 82u);
    EXPECT_EQ(bag->findEquipAtEquipPosition(static_cast<entities::EquipPositionType>(19)), nullptr) << "a prop";
    EXPECT_EQ(bag->findEquipAtEquipPosition(static_cast<entities::EquipPositionType>(1000)), nullptr);
    // The pieces on grids 1, 3, 4, 5 and 7. The rubies on 19 are no equipment, and the sword on 20
    // is not worn.
    EXPECT_EQ(bag->getEquipList().size(), 5u);
    EXPECT_EQ(bag->getEquipSuitCount(*entities::gTemplate->suits().at(1)), 2u) << "two helmets count once";

    struct Case {
        std::uint64_t uid;
        std::uint16_t expected;
    } cases[] = {{12, 4}, {13, 0}, {83, 1}};
    // A prop gives 0. Helmet 83 gives 1 although it lies on grid 3 and grid 1 is taken: a kind
    // with a single place gets that place whether it is free or not.
    for (const Case& c : cases) EXPECT_EQ(bag->getPutOnPosition(*bag->findItemByItemId(c.uid)), c.expected) << c.uid;
    update(R"({"tplid": 1006, "grid": 40, "uid": 90}, {"tplid": 1009, "grid": 41, "uid": 91},
              {"tplid": 1007, "grid": 42, "uid": 92, "expires_in": 5})");
    EXPECT_EQ(bag->getPutOnPosition(*bag->grids[40]), 6) << "grid 5 is taken";
    EXPECT_EQ(bag->getPutOnPosition(*bag->grids[41]), 8) << "grid 7 is taken";
    // The medal gets its place although the tip test turns it down for its level, so callers
    // cannot read this answer as leave to wear the item.
    EXPECT_EQ(bag->getPutOnPosition(*bag->grids[42]), 9);
    // With 5 and 7 free again, the first grid of each pair is preferred over the second.
    update("", "5, 7");
    EXPECT_EQ(bag->getPutOnPosition(*bag->grids[40]), 5);
    EXPECT_EQ(bag->getPutOnPosition(*bag->grids[41]), 7);
}

TEST_F(BagTest, ClearingTheStorehouseLeavesTheBag) {
    // 200 and 255 are the two ends of the range that is cleared, and 256 is the first grid behind
    // it, which has to keep its item.
    update(R"({"tplid": 2001, "grid": 200, "uid": 81, "count": 7}, {"tplid": 2001, "grid": 255, "uid": 82, "count": 7},
              {"tplid": 2001, "grid": 256, "uid": 83, "count": 7})");
    bag->clearStoreHouseGrids();
    EXPECT_EQ(uidAt(200), 0u);
    EXPECT_EQ(uidAt(255), 0u);
    EXPECT_EQ(uidAt(256), 83u);
    EXPECT_EQ(uidAt(21), 13u);
}

TEST_F(BagTest, TheServersItemRecordReadsBackWhole) {
    // The sword's uid is 2^32 + 5, so cutting it to 32 bits anywhere on the way would read back as
    // 5. Attributes are pairs of type and value.
    update(R"({"tplid": 1001, "grid": 30, "uid": 4294967301, "bound": true, "strength": 3, "attributes": [[24, 7], [6, 90]],
               "gems": [0, 4294967295, 2001]}, {"tplid": 1007, "grid": 31, "uid": 2, "expires_in": 600},
              {"tplid": 2002, "grid": 32, "uid": 3, "count": 42})");
    const entities::ItemEquipInfo* sword = bag->grids[30]->toItemEquipInfo();
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->uid, 4294967301u);
    EXPECT_TRUE(sword->bound);
    EXPECT_EQ(sword->strengthLevel, 3);
    ASSERT_EQ(sword->attributes.size(), 2u);
    EXPECT_EQ(sword->attributes[1].type, 6u);
    EXPECT_EQ(sword->attributes[1].value, 90);
    ASSERT_EQ(sword->gemSlots.size(), 3u);
    // A gem entry of 0 is an open slot, 4294967295 a closed one, and here 2001 is the template id
    // of the gem set in it.
    EXPECT_TRUE(sword->gemSlots[0].open);
    EXPECT_FALSE(sword->gemSlots[1].open);
    EXPECT_EQ(sword->gemSlots[2].gem->tplid, 2001u);
    // The message gives the seconds left while the item keeps a point in time. The clock is read
    // here after the delivery, so the comparison allows 2 seconds of difference.
    const std::int64_t now = engine::Clock::nowSeconds();
    EXPECT_NEAR(static_cast<double>(bag->grids[31]->toItemEquipInfo()->expireTime), static_cast<double>(now + 600), 2);
    EXPECT_EQ(bag->grids[32]->toItemPropInfo()->count, 42);
}
