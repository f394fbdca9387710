/*
 * Tests the mercenary tab, where friends are dragged from a list onto places around the character.
 * The fixture sets the character's level, a friend list and the current team, then opens the
 * window. Drags, menu buttons and help taps go in, and toasts, requests and slot contents are
 * checked. No team message answers the requests, so the team on screen stays as last delivered,
 * and several tests build on that.
 */
#include "ui/army/MercenaryPanel.h"

#include "ui/HeroWindowFixture.h"
#include "ui/Tabs.h"
#include "engine/Log.h"
#include "dal/SentRequest.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/PageSwitch.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/mercenary/HelpLayer.h"
#include "ui/army/mercenary/ItemSlot.h"
#include "ui/army/mercenary/ItemTip.h"
#include "ui/friends/ChatPanel.h"
#include "ui/friends/FriendWindow.h"
#include "ui/army/mercenary/ItemsPanel.h"

namespace {

using engine::testing::TouchInput;
using ui::army::MercenaryPanel;
using ui::army::mercenary::ItemSlot;
using Requests = std::vector<std::string>;

engine::Point centreOf(const engine::Node* node) {
    const engine::Rect box = engine::testing::worldBoundingBox(node);
    return engine::Point(box.midX(), box.midY());
}

// Only uid and level vary; the nickname is built from the uid, so 2001 becomes f2001, which the
// place label is checked against.
std::string friendJson(std::uint32_t uid, int level) {
    return R"({"uid": )" + std::to_string(uid) + R"(, "profession": 2, "gender": 0, "nickname": "f)" +
           std::to_string(uid) + R"(", "level": )" + std::to_string(level) + "}";
}

// The character (1001, level 25) at place 8 and friend 2001 (level 27) at place 1; friends 2002
// (level 29), 2003 (level 21) free; 2004 (level 30) and 2005 (level 20) five levels away.
class MercenaryPanelTest : public support::HeroWindowTest {
protected:
    // The level is set before the friends arrive, and the friends before the team that refers to
    // them by uid.
    void SetUp() override {
        support::HeroWindowTest::SetUp();
        setLevel(25);
        deliver(R"({"message": "friend_update", "friends": [)" + friendJson(2001, 27) + "," + friendJson(2002, 29) + "," +
                friendJson(2003, 21) + "," + friendJson(2004, 30) + "," + friendJson(2005, 20) + "]}");
        deliver(R"({"message": "mercenaries", "mercenaries": [{"grid": 8, "uid": 1001}, {"grid": 1, "uid": 2001}]})");
    }
    MercenaryPanel* open() {
        ui::army::ArmyWindow::open(ui::army::ARMY_TAB_MERCENARY);
        window = engine::testing::findByType<ui::army::ArmyWindow>(scene);
        engine::testing::TestClock::runFrames(1);
        return window ? window->mercenaryPanel : nullptr;
    }
    // The frame after closing lets the window go before the next open, which looks its window up
    // by type. Until then the stored pointer must not be used.
    void close() {
        window->closeWindow(false);
        engine::testing::TestClock::runFrames(1);
    }
    static std::vector<std::uint32_t> candidates(MercenaryPanel* panel, size_t list) {
        return panel->getList(list)->getCandidates();
    }
    // Searches the nine slots of the near list by uid. Null means the friend is not in one of
    // them.
    ItemSlot* listSlotOf(MercenaryPanel* panel, std::uint32_t uid) {
        for (unsigned i = 0; i < 9; ++i) {
            if (panel->getList(0)->findSlot(i)->getUid() == uid) return panel->getList(0)->findSlot(i);
        }
        return nullptr;
    }
    // Places are named by grid values that are single bits, 1, 2, 4, 8, 16 and 32, not by a
    // running index.
    static engine::Point placePoint(MercenaryPanel* panel, std::uint32_t grid) {
        return centreOf(panel->findPlace(grid)->getBackground());
    }

    ui::army::ArmyWindow* window = nullptr;
};

TEST_F(MercenaryPanelTest, FriendsWithinFourLevelsCanBeHiredAndTheOthersAreListedApart) {
    MercenaryPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Sorted by falling level: 29, 27, 21. The hired friend 2001 stays in the list and only gains
    // the engaged mark. Levels 30 and 20 differ from 25 by five, so those friends fall into the
    // second list.
    EXPECT_EQ(candidates(panel, 0), (std::vector<std::uint32_t>{2002, 2001, 2003}));
    EXPECT_EQ(candidates(panel, 1), (std::vector<std::uint32_t>{2004, 2005}));
    EXPECT_EQ(panel->findPlace(8)->getUid(), Own);
    EXPECT_TRUE(panel->findPlace(8)->getHostMarker()->isVisible());
    EXPECT_EQ(panel->findPlace(1)->getUid(), 2001u);
    EXPECT_EQ(panel->findPlace(1)->getNickname()->getText(), "f2001");
    EXPECT_TRUE(listSlotOf(panel, 2001)->getEngagedMark()->isVisible());
    EXPECT_FALSE(listSlotOf(panel, 2002)->getEngagedMark()->isVisible());
    EXPECT_FALSE(panel->findPlace(1)->getEngagedMark()->isVisible());
    EXPECT_EQ(listSlotOf(panel, 2002)->getLevelLabel()->getText(), "Lv.29");

    // The far list feeds no drag.
    panel->getTabs()->setSelectTab(1);
    // Place 16 is empty, so the drop target gives no reason for a refusal; the source list does.
    TouchInput::drag(centreOf(panel->getList(1)->findSlot(0)->getBackground()), placePoint(panel, 16), 4);
    EXPECT_TRUE(deliver("").empty());
}

TEST_F(MercenaryPanelTest, NineCandidatesMakeOnePageTenMakeTwo) {
    // Nine slots make a page, so the tenth friend needs a second one. Both sides of that edge are
    // run.
    for (auto [count, pages] : {std::pair{9, 1u}, std::pair{10, 2u}}) {
        SCOPED_TRACE(count);
        std::string friends;
        for (int i = 0; i < count; ++i) friends += (i ? "," : "") + friendJson(3000 + i, 25);
        // Removing the five fixture friends makes the count exact. On the second pass uids 3000 to
        // 3008 are already known, so they are updated and only 3009 is added, which gives ten.
        deliver(R"({"message": "friend_update", "removed": [2001, 2002, 2003, 2004, 2005], "friends": [)" + friends + "]}");
        MercenaryPanel* panel = open();
        EXPECT_EQ(candidates(panel, 0).size(), static_cast<size_t>(count));
        EXPECT_EQ(panel->getList(0)->getPageSwitch()->getMaxPage(), pages);
        close();
    }
}

// The cases share one server state and depend on their order. The request body is the grid in two
// bytes and the uid in four, low byte first: grid 16 is 1000 and friend 2002, 0x7D2, is D2070000.
TEST_F(MercenaryPanelTest, DropsOnPlacesByLevelAndWhatThePlaceHolds) {
    struct Case {
        const char* name;
        unsigned level;
        std::uint32_t uid;  // dragged from the list
        std::vector<std::uint32_t> places;  // drop between these
        std::vector<std::string> toasts;
        Requests requests;
    };
    // A limit is met only when the team would grow. At level 25 friend 2001 fills the single
    // place, so 2002 is refused on empty place 16 but may replace 2001 on place 1, and 2001 itself
    // may move.
    const std::vector<Case> cases = {
        {"below level 20", 19, 2002, {16}, {}, {}},
        {"at the limit onto an empty place", 25, 2002, {16}, {"At levels 20 to 29 you can hire one friend."}, {}},
        {"at the limit onto a friend's place", 25, 2002, {1}, {}, {sent(2101, "0100" "D2070000")}},
        {"at the limit onto the host's place", 25, 2002, {8}, {"Your hero must stay in the team."}, {}},
        {"a hired friend moved", 25, 2001, {16}, {}, {sent(2101, "1000" "D1070000")}},
        {"below the limit at 35", 35, 2002, {16}, {}, {sent(2101, "1000" "D2070000")}},
        {"the limit at 35", 35, 2002, {16}, {"At levels 30 to 49 you can hire two friends."}, {}},
        {"two places at 55", 55, 2003, {2, 4}, {}, {sent(2101, "0200" "D3070000"), sent(2101, "0400" "D3070000")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second hired friend is added just before this case, which makes two and fills the
        // limit at level 35. The state stays for the next case, so at level 55 friend 2003 is
        // already on grid 32 when dragged.
        if (std::string(c.name) == "the limit at 35") {
            deliver(R"({"message": "mercenaries", "mercenaries": [{"grid": 8, "uid": 1001}, {"grid": 1, "uid": 2001},
                {"grid": 32, "uid": 2003}]})");
        }
        setLevel(c.level);
        const int level = static_cast<int>(c.level);
        // Levels follow the character's, at most four away, so the dragged friend stays in the
        // near list whatever level the case uses. At 55 they are 57, 59 and 51.
        deliver(R"({"message": "friend_update", "friends": [)" + friendJson(2001, level + 2) + "," +
                friendJson(2002, level + 4) + "," + friendJson(2003, level - 4) + "]}");
        MercenaryPanel* panel = open();
        // Empties the toast record, so the later comparison sees only what the drop caused.
        toasts();
        engine::Point to;
        for (std::uint32_t grid : c.places) {
            const engine::Point place = placePoint(panel, grid);
            // Averages the place centres. One place gives its own centre; places 2 and 4 give half
            // of each, the midpoint, where the dragged slot covers both and sends a request for
            // each.
            to = engine::Point(to.x + place.x / static_cast<float>(c.places.size()),
                               to.y + place.y / static_cast<float>(c.places.size()));
        }
        ItemSlot* from = listSlotOf(panel, c.uid);
        ASSERT_NE(from, nullptr);
        TouchInput::drag(centreOf(from->getBackground()), to, 4);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(deliver(""), c.requests);
        // Holds for refused drops as well: the drag state and the moving slot must be cleared
        // whatever the outcome.
        EXPECT_TRUE(panel->isIdle());
        EXPECT_FALSE(panel->getDragSlot()->isVisible());
        close();
    }
}

TEST_F(MercenaryPanelTest, APlaceDraggedOntoTheListDismissesAFriendButKeepsTheHost) {
    MercenaryPanel* panel = open();
    const engine::Point list = centreOf(panel->getRightBackground());
    // The host is dragged first, so the toast and the empty request list cannot come from the
    // friend's dismissal.
    TouchInput::drag(placePoint(panel, 8), list, 4);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Your hero must stay in the team."}));
    EXPECT_TRUE(deliver("").empty());
    TouchInput::drag(placePoint(panel, 1), list, 4);
    // Dismissing sends the friend's grid with uid 0 in place of a player.
    EXPECT_EQ(deliver(""), (Requests{sent(2101, "0100" "00000000")}));
    // No reply has emptied place 1, so friend 2001 can still be dragged from it. The move names
    // only the new grid and the uid, not the old grid.
    TouchInput::drag(placePoint(panel, 1), placePoint(panel, 16), 4);
    EXPECT_EQ(deliver(""), (Requests{sent(2101, "1000" "D1070000")}));
}

TEST_F(MercenaryPanelTest, TheFriendMenuOffersDismissOnlyForAHiredFriend) {
    MercenaryPanel* panel = open();
    // Friend 2001 is on place 1 and gets the dismiss button; 2002 is free and does not. The
    // requests of both passes collect until the loop ends and are compared in that order.
    for (auto [uid, menu, fire] : {std::tuple{2001u, true, true}, std::tuple{2002u, true, false}}) {
        SCOPED_TRACE(uid);
        TouchInput::tapNode(listSlotOf(panel, uid)->getHeadButton());
        auto* tip = engine::testing::findByType<ui::army::mercenary::ItemTip>(runningScene());
        ASSERT_EQ(tip != nullptr, menu);
        EXPECT_NE(tip->getViewButton(), nullptr);
        EXPECT_EQ(tip->getFireButton() != nullptr, fire);
        if (fire) {
            tip->getFireButton()->activate(nullptr);
            // The menu must go at once with the dismiss click; no frame is run in between.
            EXPECT_EQ(engine::testing::findByType<ui::army::mercenary::ItemTip>(runningScene()), nullptr);
        } else {
            tip->getViewButton()->activate(nullptr);
        }
    }
    // the view opens the friend's player window, which asks for his record
    EXPECT_EQ(deliver(""), (Requests{sent(2101, "0100" "00000000"), sent(301, "D2070000" "0000")}));
    // The head button on the host's own place opens no menu.
    TouchInput::tapNode(panel->findPlace(8)->getHeadButton());
    EXPECT_EQ(engine::testing::findByType<ui::army::mercenary::ItemTip>(runningScene()), nullptr);
}

TEST_F(MercenaryPanelTest, TheFriendMenuChatOpensHisPrivateChat) {
    MercenaryPanel* panel = open();
    TouchInput::tapNode(listSlotOf(panel, 2002u)->getHeadButton());
    auto* tip = engine::testing::findByType<ui::army::mercenary::ItemTip>(runningScene());
    ASSERT_NE(tip, nullptr);
    tip->getChatButton()->activate(nullptr);
    // The frame runs between the click and the checks that the menu is gone and the friend window
    // is open.
    engine::testing::TestClock::runFrames(1);
    EXPECT_EQ(engine::testing::findByType<ui::army::mercenary::ItemTip>(runningScene()), nullptr);
    // Searched from the running scene, because the chat belongs to another window and not to the
    // army window.
    auto* friends = engine::testing::findByType<ui::friends::FriendWindow>(runningScene());
    ASSERT_NE(friends, nullptr);
    ASSERT_NE(friends->getChatPanel(), nullptr);
    EXPECT_EQ(friends->getChatPanel()->getTab(), ui::friends::FRIEND_TAB_PRIVATE);
}

TEST_F(MercenaryPanelTest, TheHelpShowsTheDragUntilATouchEnds) {
    MercenaryPanel* panel = open();
    TouchInput::tapNode(panel->getHelpButton());
    auto* help = engine::testing::findByType<ui::army::mercenary::HelpLayer>(runningScene());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getDemoSlot()->getNickname()->getText(), "Friend");
    // The demo slot still shows after 2.1 seconds and is gone half a second later, so the
    // demonstration ends between those times while the help layer itself stays.
    wait(2.1f);
    EXPECT_TRUE(help->getDemoSlot()->isVisible());
    wait(0.5f);
    EXPECT_FALSE(help->getDemoSlot()->isVisible());
    // The tap is far from the help button, near the corner, to show that a touch elsewhere also
    // closes the layer.
    TouchInput::tap(engine::Point(10, 10));
    EXPECT_EQ(engine::testing::findByType<ui::army::mercenary::HelpLayer>(runningScene()), nullptr);
    // The demonstration imitates a hire, so it must not send one.
    EXPECT_TRUE(deliver("").empty());
}

TEST_F(MercenaryPanelTest, UnknownGridsAreSkippedAndRemovedFriendsLeaveTheirPlaces) {
    MercenaryPanel* panel = open();
    engine::logcapture::clear();
    // The unknown grid stands in the middle of the list, so finding 2001 on place 1 proves that
    // the entry was skipped and the rest still read.
    deliver(R"({"message": "mercenaries", "mercenaries": [{"grid": 8, "uid": 1001}, {"grid": 64, "uid": 2002},
        {"grid": 1, "uid": 2001}]})");
    EXPECT_EQ(countLogged("mercenary on an unknown grid 64 skipped"), 1u);
    EXPECT_EQ(panel->findPlace(1)->getUid(), 2001u);
    // No new team message follows. The place has to empty itself when its friend is removed.
    deliver(R"({"message": "friend_update", "removed": [2001]})");
    EXPECT_FALSE(panel->findPlace(1)->hasPlayer());
    EXPECT_EQ(candidates(panel, 0), (std::vector<std::uint32_t>{2002, 2003}));
    // Place 1 is now empty, so there is nothing to pick up and the drag sends no request.
    TouchInput::drag(placePoint(panel, 1), placePoint(panel, 16), 4);
    EXPECT_TRUE(deliver("").empty());
}

}  // namespace
