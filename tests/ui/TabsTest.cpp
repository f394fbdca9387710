/*
 * Checks a row of tabs from its building to the hiding of its items. The fixture's row() builds
 * the tabs from a comma-separated title list and binds Switches::ask as the handler that may
 * refuse a switch. Taps and setSelectTab go through that handler, while the nodes tied to a tab
 * take their new visibility once a switch goes through.
 */
#include "ui/Tabs.h"

#include <gtest/gtest.h>

#include "SpriteFrameMgr.h"
#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "support/UiScene.h"
#include "testing/TouchInput.h"
#include "ui/TabItem.h"

namespace {

struct Switches {
    std::vector<int> asked;
    // No tab has index -1, so every switch is granted until a test sets this.
    int refused = -1;
    bool ask(int index) {
        asked.push_back(index);
        return index != refused;
    }
};

class TabsTest : public support::UiSceneTest {
protected:
    ui::Tabs* row(const char* titles, int selected) {
        // The sheet goes in first because the two tab frames are looked up by name right after.
        SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
        engine::FrameCache* frames = engine::FrameCache::getInstance();
        ui::Tabs* tabs = ui::Tabs::create(frames->frameByName("ui/common/tab_n.png"), frames->frameByName("ui/common/tab_p.png"),
                                          titles, shared::bind(&Switches::ask, &switches), selected);
        tabs->setPosition(480, 320);
        scene->addChild(tabs);
        return tabs;
    }
    Switches switches;
};

TEST_F(TabsTest, TitlesMakeTaggedItemsInARow) {
    ui::Tabs* tabs = row("A,B,C", 1);
    const auto& items = tabs->getTabItems();
    ASSERT_EQ(items.size(), 3u);
    // Items 120 wide with a gap of 1 put neighbouring centres 121 apart; three of them take 3 x
    // 120 + 2 x 1 = 362.
    const float xs[] = {-121, 0, 121};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->getTag(), i);
        EXPECT_FLOAT_EQ(items[i]->getPositionX(), xs[i]);
        EXPECT_EQ(items[i]->isEnabled(), i != 1);
        EXPECT_EQ(items[i]->getTitleLabel()->getColor(), i == 1 ? (engine::Rgb{255, 238, 160}) : (engine::Rgb{255, 158, 39}));
    }
    EXPECT_EQ(tabs->getContentSize(), (engine::Size(362, 50)));
    EXPECT_TRUE(items[0]->getTitleLabel()->hasShadow());
    EXPECT_TRUE(switches.asked.empty()) << "building calls no handler";
}

TEST_F(TabsTest, RefusedSwitchChangesNothingAndBoundNodesWaitForTheNextSwitch) {
    ui::Tabs* tabs = row("A,B,C", 0);
    engine::Node* nodes[3] = {engine::Node::create(), engine::Node::create(), engine::Node::create()};
    for (unsigned i = 0; i < 3; ++i) tabs->associateToTab(nodes[i], i);
    EXPECT_TRUE(nodes[1]->isVisible()) << "visibility waits for the next switch";
    switches.refused = 2;
    engine::testing::TouchInput::tapNode(tabs->getTabItems()[2]);
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    EXPECT_TRUE(nodes[2]->isVisible());
    // A selected tab is disabled; tab 0 still being so shows that the refusal left the row as it
    // was.
    EXPECT_FALSE(tabs->getTabItems()[0]->isEnabled());
    tabs->setSelectTab(1);
    // Both the refused tap and the granted call were put to the handler.
    EXPECT_EQ(switches.asked, (std::vector<int>{2, 1}));
    EXPECT_EQ(tabs->getSelectedIndex(), 1);
    EXPECT_FALSE(nodes[0]->isVisible());
    EXPECT_TRUE(nodes[1]->isVisible());
    EXPECT_FALSE(nodes[2]->isVisible());
    EXPECT_TRUE(tabs->getTabItems()[0]->isEnabled());
}

TEST_F(TabsTest, HidingTabsRebuildsTheRow) {
    ui::Tabs* tabs = row("A,B,C", 0);
    tabs->setTabVisible(2, false);
    EXPECT_EQ(tabs->getMenu()->getChildren().size(), 2u);
    EXPECT_EQ(tabs->getSelectedIndex(), 0);
    tabs->setTabVisible(0, false);
    // Hiding the selected tab 0 moves the selection to tab 1, the one still visible, whose 120
    // alone make up the width.
    EXPECT_EQ(tabs->getSelectedIndex(), 1);
    EXPECT_EQ(tabs->getContentSize(), (engine::Size(120, 50)));
    // An index past the last tab must be ignored.
    tabs->setTabVisible(7, false);
    tabs->setTabVisible(1, false);
    EXPECT_EQ(tabs->getMenu()->getChildren().size(), 0u);
    EXPECT_EQ(tabs->getContentSize(), (engine::Size(120, 50))) << "an empty row keeps its size";
}

}  // namespace
