/*
 * Drives the army window's formation tab with simulated touches and checks the requests that leave
 * and what the panel shows. The fixture delivers server messages, opens the window and drags list
 * items by their type number. A drop only sends a request, and the placed avatar changes when a
 * formation message is delivered, so the tests check the two sides separately. Refused drags must
 * send nothing and leave the panel idle.
 */
#include "ui/army/FormationPanel.h"

#include <filesystem>

#include "ui/HeroWindowFixture.h"
#include "ui/Button.h"
#include "dal/MissingModules.h"
#include "dal/SentRequest.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "testing/NodeQueries.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/ArmyAvatar.h"
#include "ui/army/ArmyStrip.h"
#include "ui/army/ArmyWindow.h"
#include "ui/army/AvatarItem.h"
#include "ui/army/formation/ArmyItem.h"
#include "ui/updateresource/UpdateResourceWindow.h"

namespace {

using engine::testing::TouchInput;
using ui::army::FormationPanel;
using Requests = std::vector<std::string>;

engine::Point centreOf(const engine::Node* node) {
    const engine::Rect box = engine::testing::worldBoundingBox(node);
    return engine::Point(box.midX(), box.midY());
}

// For rectangles taken as touch coordinates already; the node overload asks for the world box
// first.
engine::Point centreOf(const engine::Rect& rect) { return engine::Point(rect.midX(), rect.midY()); }

// Barrack level 6: types 7 and 8 are locked, type 6 is not.
class FormationPanelTest : public support::HeroWindowTest {
protected:
    // The building level must arrive after the base set-up and before open, because the tests
    // count on item locks that follow from it.
    void SetUp() override {
        support::HeroWindowTest::SetUp();
        deliver(R"({"message": "buildings", "buildings": [{"type": 1, "level": 6}]})");
    }

    // Returns null when no army window is found, so a test that asserts on the panel stops before
    // using it. One frame runs first, so positions are read after the window has been through a
    // frame.
    FormationPanel* open(ui::army::ArmyTabs tab = ui::army::ARMY_TAB_FORMATION) {
        ui::army::ArmyWindow::open(tab);
        window = engine::testing::findByType<ui::army::ArmyWindow>(scene);
        engine::testing::TestClock::runFrames(1);
        return window ? window->formationPanel : nullptr;
    }
    // The type number doubles as the list index. The cast is unchecked, so ask only for types on
    // the list; index 9, for one, gives null.
    ui::army::formation::ArmyItem* item(FormationPanel* panel, int type) {
        return static_cast<ui::army::formation::ArmyItem*>(panel->getItemByIndex(static_cast<unsigned char>(type)));
    }
    // The list item's centre onto a point, in a few moves.
    void dragItem(FormationPanel* panel, int type, const engine::Point& to) {
        TouchInput::drag(centreOf(item(panel, type)->getBackground()), to, 4);
    }

    ui::army::ArmyWindow* window = nullptr;
};

// The request holds a position byte and then the type, and the position is not the marker index:
// type 3 on marker 0 sends 02 03, while type 4 on marker 3 sends 00 04.
TEST_F(FormationPanelTest, ListDropsOnAFrontMarkerPlaceTheTypeAndAMissSendsNothing) {
    FormationPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    dragItem(panel, 3, centreOf(panel->getMarker(0)));
    EXPECT_EQ(deliver(""), (Requests{sent(211, "0203")}));
    dragItem(panel, 4, centreOf(panel->getMarker(3)));
    EXPECT_EQ(deliver(""), (Requests{sent(211, "0004")}));
    // Shifted 150 units in y from marker 2, the release point counts as outside the markers, so
    // the drag ends without a request and its avatar is hidden.
    dragItem(panel, 4, centreOf(panel->getMarker(2)) + engine::Point(0, 150));
    EXPECT_TRUE(deliver("").empty());
    EXPECT_TRUE(panel->isIdle());
    EXPECT_FALSE(panel->getDragAvatar()->isVisible());
}

TEST_F(FormationPanelTest, TheViewFollowsTheFormationReplyOnly) {
    FormationPanel* panel = open();
    EXPECT_FALSE(panel->getPlacedAvatar()->isVisible());
    dragItem(panel, 3, centreOf(panel->getMarker(0)));
    // The drop's request goes out here, but no formation message comes back, so the placed avatar
    // has to stay hidden.
    deliver("");
    EXPECT_FALSE(panel->getPlacedAvatar()->isVisible());
    // The first byte carries type 3, the knight, and the two 255 bytes name no army. Only item 3
    // then gets the fight tag.
    deliver(R"({"message": "formation", "bytes": [3, 255, 255]})");
    EXPECT_TRUE(panel->getPlacedAvatar()->isVisible());
    EXPECT_EQ(panel->getPlacedAvatar()->getArmyType(), entities::ARMY_KNIGHT);
    EXPECT_EQ(panel->getPlacedAvatar()->getPosition(), engine::Point(-218, -77));
    EXPECT_TRUE(item(panel, 3)->getFightTag()->isVisible());
    EXPECT_FALSE(item(panel, 4)->getFightTag()->isVisible());
}

TEST_F(FormationPanelTest, APlacedArmyDraggedOntoTheListSendsTheClearingPair) {
    // Delivered before the window opens, so the panel has to build its avatar from stored state
    // and not from a message it hears itself.
    deliver(R"({"message": "formation", "bytes": [3, 255, 255]})");
    FormationPanel* panel = open();
    ASSERT_TRUE(panel->getPlacedAvatar()->isVisible());
    // The drag starts on a soldier's own rectangle, not on the centre of the whole avatar node.
    const engine::Point from = centreOf(panel->getPlacedAvatar()->getSoldier(0)->getRect());
    TouchInput::drag(from, centreOf(item(panel, 2)->getIcon()), 4);
    // One clearing pair for each list icon the two soldiers cover.
    const Requests requests = deliver("");
    ASSERT_FALSE(requests.empty());
    // The loop below reads two requests at a time, so an odd count must stop the test before the
    // second index runs past the end.
    ASSERT_EQ(requests.size() % 2, 0u);
    for (size_t i = 0; i < requests.size(); i += 2) {
        EXPECT_EQ(requests[i], sent(211, "02FF"));
        EXPECT_EQ(requests[i + 1], sent(211, "00FF"));
    }
    // The clearing requests have had no formation reply yet, so the army is still shown.
    EXPECT_TRUE(panel->getPlacedAvatar()->isVisible());
}

TEST_F(FormationPanelTest, LockedTypesOtherTabsAndCancelsStartOrSendNothing) {
    FormationPanel* panel = open();
    ASSERT_TRUE(item(panel, 8)->isLocked());
    // Scrolls the strip towards the high types first; a touch that missed item 8 would also send
    // nothing and would prove nothing about the lock.
    panel->getStrip()->scrollForLevel(100);
    dragItem(panel, 8, centreOf(panel->getMarker(3)));
    EXPECT_TRUE(deliver("").empty());

    TouchInput::touchDown(centreOf(item(panel, 4)->getBackground()));
    EXPECT_FALSE(panel->isIdle());
    // The finger is over a marker that would accept the army when the cancel comes, so only the
    // cancel explains the missing request.
    TouchInput::touchMove(centreOf(panel->getMarker(0)));
    TouchInput::touchCancel();
    EXPECT_TRUE(panel->isIdle());
    EXPECT_FALSE(panel->getDragAvatar()->isVisible());
    EXPECT_TRUE(deliver("").empty());

    window->selectTab(ui::army::ARMY_TAB_BARRACK);
    // Null touch and event are passed, so on another tab the panel must refuse before it reads
    // either of them.
    EXPECT_FALSE(panel->onTouchBegan(nullptr, nullptr));
}

TEST_F(FormationPanelTest, ALatePackTypeWithoutItsPackOpensTheDownloadWindowInstead) {
    // At level 6 type 7 would be locked. Level 10 lifts that, which leaves the missing pack as the
    // reason the drag does not start.
    deliver(R"({"message": "buildings", "buildings": [{"type": 1, "level": 10}]})");
    FormationPanel* panel = open();
    engine::testing::TempFolder folder;
    missModules(folder.path() + "assets", {"res30-70"});
    panel->getStrip()->scrollForLevel(100);
    dragItem(panel, 7, centreOf(panel->getMarker(3)));
    EXPECT_TRUE(deliver("").empty());
    EXPECT_TRUE(panel->isIdle());
    EXPECT_NE(engine::testing::findByType<ui::updateresource::UpdateResourceWindow>(scene), nullptr);
    // The loader was set up with a missing module, so it is destroyed here to keep that state out
    // of later tests.
    dal::AssetsLoader::destroyInstance();
}

TEST_F(FormationPanelTest, PagingArrowsCanBeLockedByAGuide) {
    FormationPanel* panel = open();
    panel->setBtnEnable(false);
    TouchInput::tapNode(panel->getStrip()->getRightArrow());
    // An offset still at 0 after the tap shows that the right arrow did not page.
    EXPECT_EQ(panel->getStrip()->getScrollView()->getContentOffset().x, 0);
    EXPECT_EQ(panel->getItemByIndex(9), nullptr);
    EXPECT_EQ(panel->getItemByIndex(0)->getTag(), 0);
}

}  // namespace
