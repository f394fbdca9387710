/*
 * Checks the advice list that rates a character's strengths and sends the player to the window
 * where each can be improved. The cell tests build a single row and feed it entries, so they need
 * no open window. The window tests open the list through the monitor, press a kind and look at
 * which window now lies last among the running scene's children. A number called kind links the
 * two halves: the row stores it as its button's tag, and the window's click handler reads it from
 * the sender. Windows are looked up after a frame has run, both on opening and after a press.
 */
#include "ui/scoreadvance/ScoreAdvanceWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dal/Character.h"
#include "dal/ScoreAdvance.h"
#include "dal/ScoreAdvanceEntry.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "scene/Monitor.h"
#include "support/GrowthWindowFixture.h"
#include "testing/TestClock.h"
#include "testing/TouchInput.h"
#include "ui/Scale9Button.h"
#include "ui/scoreadvance/ScoreAdvanceCell.h"
#include "ui/stonestamp/StoneStampWin.h"
#include "ui/workshop/ProductMenuList.h"
#include "ui/workshop/ProductPanel.h"
#include "ui/workshop/WorkshopWindow.h"

namespace {

using engine::testing::TouchInput;
using support::Texts;
using support::toasts;
using ui::scoreadvance::ScoreAdvanceCell;
using ui::scoreadvance::ScoreAdvanceWindow;

class ScoreAdvanceWindowTest : public support::GrowthWindowFixture {
protected:
    // No guild is set here, which the guild skills test relies on for its first press.
    std::string character() const override { return R"({"level": 30})"; }

    ScoreAdvanceWindow* open() {
        ScoreAdvanceWindow::open();
        engine::testing::TestClock::runFrames(1);
        ui::TipText::clearShownRecord();
        return dynamic_cast<ScoreAdvanceWindow*>(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_SCORE_ADVANCE));
    }
    // Children are walked in order and the last window found wins, so this gives the one added in
    // front of the others, or null when the scene has none.
    static ui::BaseWindow* topWindow() {
        ui::BaseWindow* top = nullptr;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* window = dynamic_cast<ui::BaseWindow*>(child)) top = window;
        return top;
    }
    // Calls the handler directly with a bare node whose tag is the kind, so a test can press a
    // kind without scrolling to its row.
    static void press(ScoreAdvanceWindow* window, int kind) {
        engine::Node* sender = engine::Node::create();
        sender->setTag(kind);
        window->onMenuClick(sender);
        engine::testing::TestClock::runFrames(1);
    }
};

class ScoreAdvanceCellTest : public support::GrowthWindowFixture {};

}  // namespace

TEST_F(ScoreAdvanceCellTest, BandsPickTheTextAndColour) {
    // The percentages sit on the band edges: 49 is red, 50 and 79 are yellow, 80 is green. Where a
    // text key is expected instead of a sentence, it is made of the kind and the band counted from
    // 1, so kind 1 at 100 gives score_advance.1_3.
    const struct {
        std::uint32_t kind;
        std::uint32_t percentage;
        std::string description;
        engine::Rgb colour;
        std::string button;
    } cases[] = {{0, 49, "Your equipment is barely strengthened.", {255, 0, 0}, "Improve"},
                 {5, 50, "Your stars could be stronger.", {255, 255, 0}, "Improve"},
                 {5, 79, "Your stars could be stronger.", {255, 255, 0}, "Improve"},
                 {0, 80, "Your equipment is well strengthened.", {0, 255, 0}, "Improve"},
                 {4, 10, "score_advance.4_1", {255, 0, 0}, "Train"},
                 {1, 100, "score_advance.1_3", {0, 255, 0}, "Make"},
                 {6, 0, "score_advance.6_1", {255, 0, 0}, "Refine"}};
    for (const auto& c : cases) {
        // An empty handler will do, since nothing in the cell tests presses the button.
        ScoreAdvanceCell* cell = ScoreAdvanceCell::create(ui::ClickableNode::Handler());
        ASSERT_NE(cell, nullptr);
        const dal::ScoreAdvanceEntry entry{c.kind, 10, c.percentage};
        cell->setAdvanceEntry(&entry);
        EXPECT_EQ(cell->getScoreLabel()->getText(), "Fulfilled: " + std::to_string(c.percentage) + "%") << c.percentage;
        EXPECT_EQ(cell->getDescriptionLabel()->getText(), c.description) << c.percentage;
        EXPECT_EQ(cell->getScoreLabel()->getColor(), c.colour) << c.percentage;
        EXPECT_EQ(cell->getDescriptionLabel()->getColor(), c.colour) << c.percentage;
        EXPECT_EQ(cell->getButton()->getTag(), static_cast<int>(c.kind));
        EXPECT_EQ(cell->getButton()->getLabel()->getText(), c.button) << c.kind;
    }
}

TEST_F(ScoreAdvanceCellTest, MissingIconsAreLeftOut) {
    // Strict mode makes an unregistered image count as missing. The images registered below
    // include an icon for kind 2 and none for kind 7.
    engine::testing::setStrictResources();
    engine::testing::registerImage("ui/scoreAdvance/item_bg.png", 536, 106);
    engine::testing::registerImage("ui/scoreAdvance/icon_2_n.png", 80, 80);
    ScoreAdvanceCell* cell = ScoreAdvanceCell::create(ui::ClickableNode::Handler());
    ASSERT_NE(cell, nullptr);
    const dal::ScoreAdvanceEntry shown{2, 10, 30};
    cell->setAdvanceEntry(&shown);
    EXPECT_TRUE(cell->getIcon()->isVisible());
    const dal::ScoreAdvanceEntry missing{7, 10, 30};
    // The same cell is filled again, as happens when a table reuses its rows, so the icon shown
    // for the first entry has to be hidden for the second.
    cell->setAdvanceEntry(&missing);
    EXPECT_FALSE(cell->getIcon()->isVisible());
}

TEST_F(ScoreAdvanceWindowTest, ListsTheServiceEntriesWeakestFirst) {
    ScoreAdvanceWindow* window = open();
    ASSERT_NE(window, nullptr);
    const auto entries = dal::gScoreAdvance->advanceEntries();
    // Two empty lists would compare equal, so the service must have something to list first.
    ASSERT_FALSE(entries.empty());
    // The expected order comes from the service itself: the window must show its entries without
    // sorting or dropping them.
    EXPECT_EQ(window->getEntries(), entries);
    EXPECT_EQ(window->getTable()->getViewSize(), (engine::Size(540, 315)));
    EXPECT_EQ(window->getTable()->getPosition(), (engine::Point(-288, -188)));
}

TEST_F(ScoreAdvanceWindowTest, EachKindOpensItsWindowAndTheAdviceStaysOpen) {
    // Kind 4 is left out because it needs a guild and has its own test. Kind 7 opens a window that
    // reports no type, so it is recognised by its class further down.
    const struct {
        int kind;
        ui::WindowsType opened;
    } cases[] = {{0, ui::WINDOW_WORKSHOP}, {1, ui::WINDOW_WORKSHOP}, {2, ui::WINDOW_TECH}, {3, ui::WINDOW_WORKSHOP},
                 {5, ui::WINDOW_HOROSCOPE}, {6, ui::WINDOW_WORKSHOP}, {7, ui::WINDOW_NONE}};
    ScoreAdvanceWindow* window = open();
    for (const auto& c : cases) {
        press(window, c.kind);
        ui::BaseWindow* top = topWindow();
        ASSERT_NE(top, window) << c.kind;
        EXPECT_EQ(top->getWindowsType(), c.opened) << c.kind;
        if (c.kind == 7) {
            EXPECT_NE(dynamic_cast<ui::stonestamp::StoneStampWin*>(top), nullptr);
        }
        if (c.opened == ui::WINDOW_WORKSHOP) {
            // Four kinds share the workshop and differ in the tab: 0, 1, 3 and 6 go to tabs 0, 1,
            // 2 and 3.
            const int tab = c.kind == 0 ? 0 : c.kind == 1 ? 1 : c.kind == 3 ? 2 : 3;
            auto* workshop = dynamic_cast<ui::workshop::WorkshopWindow*>(top);
            ASSERT_NE(workshop, nullptr) << c.kind;
            EXPECT_EQ(workshop->getCurrentTab(), tab) << c.kind;
            // Kind 1 also preselects the first product group; the other workshop kinds leave the
            // group at -1.
            EXPECT_EQ(workshop->getProductPanel()->getMenuList()->getGroup(), c.kind == 1 ? 0 : -1) << c.kind;
        }
        // Closed before the next case so that the advice window is in front again and the next top
        // window is the one just opened.
        top->closeWindow(false);
        EXPECT_EQ(scene::Monitor::getInstance()->getWindowByType(ui::WINDOW_SCORE_ADVANCE), window) << c.kind;
    }
}

TEST_F(ScoreAdvanceWindowTest, GuildSkillsNeedAGuild) {
    ScoreAdvanceWindow* window = open();
    press(window, 4);
    EXPECT_EQ(topWindow(), window);
    EXPECT_EQ(toasts(), (Texts{"Join a guild to train guild skills."}));
    // The guild arrives while the advice window is open, and the same window must then let the
    // press through, so membership has to be looked up at press time.
    deliver(R"({"message": "character", "level": 30, "guild_id": 5, "guild_name": "g"})");
    press(window, 4);
    EXPECT_NE(topWindow(), window);
}

TEST_F(ScoreAdvanceWindowTest, ACellButtonTapOpensItsWindow) {
    ScoreAdvanceWindow* window = open();
    auto* cell = static_cast<ScoreAdvanceCell*>(window->getTable()->visibleCellAt(0));
    ASSERT_NE(cell, nullptr);
    // A real touch instead of the press helper: this covers the wiring from a row's button to the
    // window's handler. Which kind comes first is up to the service, so the test asks just for
    // some other window in front.
    TouchInput::tapNode(cell->getButton());
    engine::testing::TestClock::runFrames(1);
    EXPECT_NE(topWindow(), window);
}
