/*
 * Follows the friends guide from a newly listed quest to the press on the add-all button. The
 * quest reaches the client through the test server, the message queue then shows the guide, and a
 * tap through its hole opens the friends window. The guide holds to the add tab until that tab is
 * tapped, then frees only the add-all button, whose press finishes it.
 */
#include "ui/weaknovice/NoviceFriend.h"

#include <gtest/gtest.h>

#include <string>

#include "dal/Novice.h"
#include "engine/ColorLayer.h"
#include "engine/MenuItemSprite.h"
#include "scene/main/MainMenuLayer.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/friends/FriendWindow.h"
#include "ui/friends/FriendsAddPanel.h"
#include "ui/weaknovice/GuideCity.h"

namespace {

using engine::testing::TestClock;
using ui::weaknovice::NoviceFriend;

class NoviceFriendTest : public weaknovicetest::GuideCityTest {
protected:
    std::string character() const override {
        return R"({"uid": 4348, "nickname": "Demo", "level": 26, "gold": 1000, "energy": 20})";
    }
    // Past the friend card: flag 19 set, so quest 1016 newly listed raises guide 20.
    std::string startState() const override {
        return R"({"flags": [19, 26], "buildings": [{"type": 0, "level": 2}],
                   "recommends": [{"uid": 51, "nickname": "Bo", "level": 20}, {"uid": 52, "nickname": "Cy", "level": 22}]})";
    }
    NoviceFriend* raise() {
        // The order matters: the server lists the quest, settle() lets the client take it in, and
        // only then can the queue show the guide it raised.
        server.command(R"({"cmd": "guide_quest", "quest": 1016, "target": 1})");
        settle();
        runQueue();
        NoviceFriend* guide = onScene<NoviceFriend>();
        // Lets the test read the guide's state after its end has taken it off the scene.
        held = shared::Retainer(guide);
        return guide;
    }
    shared::Retainer held;
};

TEST_F(NoviceFriendTest, OtherTabsKeepItOnTheAddTabWhoseAddAllButtonEndsIt) {
    NoviceFriend* guide = raise();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_FRIENDS), 1u);
    // This tap is what opens the friends window.
    EXPECT_FALSE(swallowed(guide, city->getMenuLayer()->getItem(scene::main::MainMenuLayer::ITEM_FRIEND)));
    TestClock::advance(0.1f);
    auto* window = onScene<ui::friends::FriendWindow>();
    ASSERT_NE(window, nullptr);
    ui::TabItem* addTab = window->getTabs()->getTabByIndex(NoviceFriend::AddTab);
    // Taken before any tab changes, as the reference for a hole that must not move.
    const engine::Point hole = guide->getMask()->getClearRect()->getPosition();

    // Selected from code and so not subject to the mask, which would swallow a tap on this tab.
    window->selectTab(ui::friends::FRIEND_TAB_FRIENDS);
    EXPECT_FALSE(guide->isFinished());
    EXPECT_EQ(guide->getMask()->getClearRect()->getPosition(), hole) << "still on the add tab";
    EXPECT_TRUE(swallowed(guide, window->getTabs()->getTabByIndex(ui::friends::FRIEND_TAB_WORLD)));

    EXPECT_FALSE(swallowed(guide, addTab));
    EXPECT_EQ(window->getSelectedTab(), static_cast<int>(NoviceFriend::AddTab));
    ui::Button* addAll = window->getAddPanel()->getAddAllButton();
    // The same tab that was free a moment ago is now blocked, which shows that the hole has moved
    // on.
    EXPECT_TRUE(swallowed(guide, addTab)) << "only the add-all button is free now";
    EXPECT_FALSE(guide->isFinished());
    // The press both reaches the button and ends the guide, so no further touch is needed.
    EXPECT_FALSE(swallowed(guide, addAll));
    EXPECT_TRUE(guide->isFinished());
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(flagsSent(dal::WEAK_NOVICE_FRIENDS), 1u);
}

}  // namespace
