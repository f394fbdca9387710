/*
 * Exercises a large titled window: where its parts sit, how its tab row picks which bound node is
 * visible, and what happens when a title image does not load. A tab change, by tap or by hiding
 * the selected tab, first passes onBeforeSelectTab; on acceptance the selection moves and tabEvent
 * carries the new index. The test window refuses one tab so that both outcomes can be seen in the
 * same row.
 */
#include "ui/BigWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/UiScene.h"
#include "testing/AudioRecord.h"
#include "testing/Lifetimes.h"
#include "testing/ResourceHooks.h"
#include "testing/TouchInput.h"
#include "ui/Button.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"

namespace {

using engine::testing::TouchInput;

// Refuses tab 2.
class TitledWindow : public ui::BigWindow {
public:
    static TitledWindow* create(const char* titles, int selected) {
        auto* window = new TitledWindow();
        if (!window->initWithTitle(title(), titles, selected, nullptr)) {
            delete window;
            return nullptr;
        }
        window->autorelease();
        return window;
    }
    static engine::Sprite* title() {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setTextureRect(engine::Rect(0, 0, 200, 40));
        return sprite;
    }
    // The index is tested first, so the base class is not asked about tab 2 and still decides on
    // the others.
    bool onBeforeSelectTab(int index) override { return index != 2 && ui::BigWindow::onBeforeSelectTab(index); }
};

class BigWindowTest : public support::UiSceneTest {
protected:
    TitledWindow* open(const char* titles, int selected = 0) {
        TitledWindow* window = TitledWindow::create(titles, selected);
        if (window) scene->addChild(window);
        return window;
    }
    static engine::Node* boundNode() {
        engine::Node* node = engine::Node::create();
        return node;
    }
    // Counts click sounds since the last reset of the audio record and leaves out other effects,
    // such as the closing sound.
    static size_t clickSounds() {
        auto effects = engine::testing::AudioRecord::callsOf("playEffect");
        return static_cast<size_t>(std::count_if(effects.begin(), effects.end(),
                                                 [](const auto& call) { return call.file == "sound/btn_click.mp3"; }));
    }
};

TEST_F(BigWindowTest, TitleCloseButtonAndTabRowSitAtTheirPlaces) {
    TitledWindow* window = open("One,Two,Three", 1);
    ASSERT_NE(window, nullptr);
    // The default frame is 800 x 500.
    EXPECT_EQ(window->getTitleSprite()->getPosition(), (engine::Point(0, 250 - 36)));
    EXPECT_EQ(window->getCloseButton()->getPosition(), (engine::Point(400 - 22, 250 - 46)));
    ui::Tabs* tabs = window->getTabs();
    ASSERT_NE(tabs, nullptr);
    // Three 120-wide items with padding 1.
    EXPECT_FLOAT_EQ(tabs->getContentSize().width, 362);
    // Half the row's width, 181, puts its left end 50 points in from the frame's left edge at
    // -400: the centre is at -169 and the row starts at -350.
    EXPECT_EQ(tabs->getPosition(), (engine::Point(-400 + 181 + 50, 211)));
    // The window swallows touches, so a tab menu asked after it would get none.
    EXPECT_EQ(tabs->getMenu()->getTouchPriority(), window->getTouchPriority());
    EXPECT_EQ(window->getSelectedTab(), 1);
}

TEST_F(BigWindowTest, NullOrEmptyTitlesMeanNoTabRow) {
    // The cast gives both list entries the type const char*, which the loop needs to deduce its
    // element type. Each window is closed before the next one opens.
    for (const char* titles : {static_cast<const char*>(nullptr), ""}) {
        TitledWindow* window = open(titles);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getTabs(), nullptr);
        window->closeWindow(false);
    }
}

TEST_F(BigWindowTest, TabClicksSwitchBoundNodesAndARefusalStillSounds) {
    TitledWindow* window = open("One,Two,Three", 0);
    engine::Node* nodes[3] = {boundNode(), boundNode(), boundNode()};
    for (unsigned i = 0; i < 3; ++i) window->associateToTab(nodes[i], i);
    EXPECT_TRUE(nodes[0]->isVisible());
    EXPECT_FALSE(nodes[1]->isVisible()) << "bound to another tab: hidden at once";
    support::Calls tabEvents;
    window->tabEvent.attach(shared::bind(&support::Calls::onValue, &tabEvents));
    const std::vector<ui::TabItem*>& items = window->getTabs()->getTabItems();
    engine::testing::AudioRecord::reset();
    TouchInput::tapNode(items[1]);
    EXPECT_EQ(tabEvents.values, (std::vector<int>{1}));
    EXPECT_EQ(window->getSelectedTab(), 1);
    EXPECT_TRUE(nodes[1]->isVisible());
    EXPECT_FALSE(nodes[0]->isVisible());
    EXPECT_FALSE(items[1]->isEnabled()) << "a selected tab ignores clicks";
    EXPECT_EQ(items[1]->getTitleLabel()->getColor(), (engine::Rgb{255, 238, 160}));
    // Tab 2 refuses, yet the tap counts as the second click sound. The selection, the visible node
    // and the title's unselected colour must come through the refusal unchanged.
    TouchInput::tapNode(items[2]);
    EXPECT_EQ(clickSounds(), 2u);
    EXPECT_EQ(window->getSelectedTab(), 1);
    EXPECT_TRUE(nodes[1]->isVisible());
    EXPECT_FALSE(nodes[2]->isVisible());
    EXPECT_EQ(items[2]->getTitleLabel()->getColor(), (engine::Rgb{255, 158, 39}));
}

TEST_F(BigWindowTest, NodeBoundAgainToItsTabSurvives) {
    TitledWindow* window = open("One,Two", 0);
    auto* node = new engine::Node();
    node->init();
    window->associateToTab(node, 0);
    node->release();
    ASSERT_EQ(engine::testing::referenceCountOf(node), 1u);
    // The window holds the only reference here. Binding again must not let go of the node before
    // taking it back, or the count would reach 0 and the node would be destroyed; nor may it add a
    // second reference.
    window->associateToTab(node, 0);
    EXPECT_EQ(engine::testing::referenceCountOf(node), 1u);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(BigWindowTest, HidingTheSelectedTabSelectsTheFirstVisibleOne) {
    TitledWindow* window = open("One,Two,Three", 1);
    support::Calls tabEvents;
    window->tabEvent.attach(shared::bind(&support::Calls::onValue, &tabEvents));
    window->setTabVisible(0, false);
    EXPECT_EQ(window->getSelectedTab(), 1) << "hiding another tab keeps the selection";
    EXPECT_TRUE(tabEvents.values.empty());
    window->setTabVisible(0, true);
    // Tab 0 has to be visible again before this call, since it is the first visible tab the
    // selection should fall back to.
    window->setTabVisible(1, false);
    EXPECT_EQ(tabEvents.values, (std::vector<int>{0}));
    EXPECT_EQ(window->getSelectedTab(), 0);
    // Tab 2 refuses in this window: hiding tab 0 leaves the row on it.
    window->setTabVisible(0, false);
    EXPECT_EQ(window->getSelectedTab(), 0);
    window->setTabVisible(1, true);
    ui::Tabs* tabs = window->getTabs();
    // Tabs 1 and 2 are now shown, so the row is 2 * 120 + 1 = 241 wide. Its centre moves to
    // -229.5, which keeps the left end at -350 as with three tabs.
    EXPECT_FLOAT_EQ(tabs->getContentSize().width, 241);
    EXPECT_FLOAT_EQ(tabs->getPositionX(), -400 + 120.5f + 50);
}

TEST_F(BigWindowTest, SetTitleKeepsTheTextureWhenTheImageDoesNotLoad) {
    engine::testing::registerImage("title_a.png", 200, 40);
    TitledWindow* window = open(nullptr);
    window->setTitle("title_a.png");
    engine::Texture* texture = window->getTitleSprite()->getTexture();
    ASSERT_NE(texture, nullptr);
    // A failed load must leave the sprite with the texture it had, so the same pointer is expected
    // back.
    window->setTitle("no_such_title.png");
    EXPECT_EQ(window->getTitleSprite()->getTexture(), texture);
}

TEST_F(BigWindowTest, TitleFileThatDoesNotLoadFailsTheInit) {
    auto* window = new TitledWindow();
    EXPECT_FALSE(window->initWithTitle("no_such_title.png", nullptr, 0, nullptr));
    // The window was never autoreleased or added to a parent, so the test still owns it and
    // deletes it.
    delete window;
}

}  // namespace
