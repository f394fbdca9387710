/*
 * Drives the whole workshop window: tabs and their levels, the items list, the bubbles and the
 * answers of the server. Items usually travel the player's way, from a tapped list cell through
 * its bubble's put-on button to the panel of the current tab, though some tests place them
 * directly. The window, its panels and dal::gWorkshop share the selection, so several tests change
 * tabs or hold back an answer and then check that these still agree. A placed item leaves the list
 * until it is taken off or its tab is left.
 */
#include "ui/workshop/WorkshopWindow.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "ui/help/HelpWindow.h"
#include "ui/workshop/ChangePanel.h"
#include "ui/workshop/InlayPanel.h"
#include "ui/workshop/ItemsPanel.h"
#include "ui/workshop/ProductPanel.h"
#include "ui/workshop/ResetPanel.h"
#include "ui/workshop/StrengthPanel.h"
#include "ui/workshop/WorkItemTip.h"
#include "ui/workshop/WorkshopItemCell.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using bagtest::bodyOf;
using bagtest::countOf;
using ui::workshop::WorkshopWindow;

class WorkshopWindowTest : public WorkshopScreenTest {
protected:
    // Taps the cell of the listed item and presses its bubble's put-on.
    void placeFromList(WorkshopWindow& window, std::uint64_t uid) {
        // Searches by uid instead of a fixed slot, because items move in and out of the list as
        // others are placed. A failed check in here ends only this helper, and the calling test
        // goes on.
        for (unsigned i = 0; i < ui::workshop::ItemsPanel::CellCount; ++i) {
            ui::workshop::WorkshopItemCell* cell = window.getItemsPanel()->findSlot(i);
            if (!cell || cell->uid != uid) continue;
            tap(cell);
            auto* tip = bagtest::findIn<ui::workshop::WorkItemTip>(scene);
            ASSERT_NE(tip, nullptr) << "a bubble for " << uid;
            ASSERT_NE(tip->getPutOnButton(), nullptr);
            tip->getPutOnButton()->activate(nullptr);
            frames(1);
            return;
        }
        FAIL() << uid << " is not listed";
    }
    // Returns one uid per slot, with 0 for an empty cell, so the result has CellCount entries
    // however few items are listed.
    static std::vector<std::uint64_t> listed(WorkshopWindow& window) {
        std::vector<std::uint64_t> uids;
        for (unsigned i = 0; i < ui::workshop::ItemsPanel::CellCount; ++i) uids.push_back(window.getItemsPanel()->findSlot(i)->uid);
        return uids;
    }
    static bool lists(WorkshopWindow& window, std::uint64_t uid) {
        const auto uids = listed(window);
        return std::find(uids.begin(), uids.end(), uid) != uids.end();
    }
};

TEST_F(WorkshopWindowTest, OpensAsTheWorkshopAndBuildsItsContentOnce) {
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_INLAY);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getWindowsType(), ui::WINDOW_WORKSHOP);
    EXPECT_EQ(window->getCurrentTab(), ui::workshop::WORKSHOP_TAB_INLAY);
    ui::workshop::StrengthPanel* first = window->getStrengthPanel();
    // Leaves and enters again by hand: the pointer check shows that the panel was not replaced,
    // the count of children that no second one was added beside it.
    window->onExit();
    window->onEnter();
    EXPECT_EQ(window->getStrengthPanel(), first) << "a second entry builds nothing";
    int panels = 0;
    for (engine::Node* child : window->getChildren()) panels += dynamic_cast<ui::workshop::StrengthPanel*>(child) ? 1 : 0;
    EXPECT_EQ(panels, 1);
    window->getStrengthPanel()->setItem(BLADE);
    window->closeWindow(false);
    frames(1);
    EXPECT_EQ(dal::gWorkshop->selectedItems[0], 0u) << "leaving forgets the placed item";
}

// The cases sit on both sides of each opening level: 10 for strengthen, 19 for make, 23 for inlay,
// 35 for wash and 30 for change. The last two are out of order, so at level 30 the fifth tab shows
// while the fourth is still hidden.
TEST_F(WorkshopWindowTest, LevelsOpenTheTabs) {
    struct Case {
        std::uint16_t level;
        bool strengthen, make, inlay, wash, change;
    } cases[] = {{9, false, false, false, false, false}, {10, true, false, false, false, false},
                 {18, true, false, false, false, false}, {19, true, true, false, false, false},
                 {22, true, true, false, false, false}, {23, true, true, true, false, false},
                 {29, true, true, true, false, false},  {30, true, true, true, false, true},
                 {34, true, true, true, false, true},   {35, true, true, true, true, true}};
    WorkshopWindow* window = openOn(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The character logs in at level 40, so the first case takes the window down to 9 and has
        // to hide tabs that were open.
        window->onLevelUp(c.level);
        const bool expected[] = {c.strengthen, c.make, c.inlay, c.wash, c.change};
        for (unsigned tab = 0; tab < 5; ++tab) {
            EXPECT_EQ(WorkshopWindow::tabOpensAt(static_cast<int>(tab), c.level), expected[tab]) << tab;
            EXPECT_EQ(window->getTabs()->getTabByIndex(tab)->isVisible(), expected[tab]) << tab;
        }
    }
}

TEST_F(WorkshopWindowTest, AFullBagShowsItsFirst96SuitableItems) {
    std::string items;
    // A hundred items with uids 500 to 599 on grids 100 to 199, more than the list has cells for.
    // The comma goes before each item but the first, to keep the JSON valid.
    for (int i = 0; i < 100; ++i) {
        items += (i ? "," : "") + std::string(R"({"tplid": 1001, "grid": )") + std::to_string(100 + i) +
                 R"(, "uid": )" + std::to_string(500 + i) + "}";
    }
    deliver(R"({"message": "bag_update", "items": [)" + items + "]}");
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_RESET);
    unsigned shown = 0;
    for (unsigned i = 0; i < ui::workshop::ItemsPanel::CellCount; ++i) shown += window->getItemsPanel()->findSlot(i)->uid ? 1 : 0;
    EXPECT_EQ(shown, 96u);
    // Slots count from 0, so 95 is the last one and 96 would begin another page.
    EXPECT_EQ(window->getItemsPanel()->findSlot(96), nullptr) << "no ninth page";
}

TEST_F(WorkshopWindowTest, PlacedItemsLeaveEmptyCellsUntilTakenOff) {
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    ASSERT_TRUE(lists(*window, BLADE));
    EXPECT_TRUE(window->getItemsPanel()->findSlot(0) != nullptr);
    placeFromList(*window, BLADE);
    placeFromList(*window, STONE);
    EXPECT_EQ(window->getStrengthPanel()->getEquipId(), BLADE);
    EXPECT_EQ(window->getStrengthPanel()->getStoneId(), STONE) << "a non-equipment item is the material";
    EXPECT_FALSE(lists(*window, BLADE));
    EXPECT_FALSE(lists(*window, STONE));
    // Takes off the blade only; its cell must fill again without a tab change or a new window.
    window->takeoff(BLADE, 0, 0);
    EXPECT_TRUE(lists(*window, BLADE));
    EXPECT_EQ(window->getStrengthPanel()->getEquipId(), 0u);
}

TEST_F(WorkshopWindowTest, ThePutOnOfABubbleGoesToTheTabsPanel) {
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_INLAY);
    placeFromList(*window, PLATE);
    EXPECT_EQ(window->getInlayPanel()->getEquipId(), PLATE);
    placeFromList(*window, ONYX);
    // On the inlay tab the put-on of a gemstone sends its request at once. The body is the plate's
    // id 31 (1F), the gemstone's id 34 (22), both 8 bytes with the low byte first, and one byte
    // for the hole, 0, as the plate's first hole is open and empty.
    EXPECT_EQ(bodyOf(sent(), 952), "1F00000000000000220000000000000000") << "the first free hole";
    window->selectTab(ui::workshop::WORKSHOP_TAB_RESET);
    EXPECT_EQ(window->getInlayPanel()->getEquipId(), 0u) << "a tab change empties the panels";
    placeFromList(*window, BLADE);
    EXPECT_EQ(window->getResetPanel()->getEquipId(), BLADE);
    window->selectTab(ui::workshop::WORKSHOP_TAB_CHANGE);
    placeFromList(*window, RUBY3);
    EXPECT_EQ(window->getChangePanel()->getGemId(), RUBY3);
}

TEST_F(WorkshopWindowTest, AnItemSoldMeanwhileMakesTheBubbleDoNothing) {
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    ui::workshop::WorkshopItemCell* cell = nullptr;
    for (unsigned i = 0; i < 12 && !cell; ++i)
        if (window->getItemsPanel()->findSlot(i)->uid == BLADE) cell = window->getItemsPanel()->findSlot(i);
    ASSERT_NE(cell, nullptr);
    tap(cell);
    auto* tip = bagtest::findIn<ui::workshop::WorkItemTip>(scene);
    ASSERT_NE(tip, nullptr);
    // Clears by grid, not by uid: 20 is the blade's place in the bag. The bubble stays open and
    // now points to an item that is gone, so its press must place nothing and still close it.
    deliver(R"({"message": "bag_update", "clears": [20]})");
    tip->getPutOnButton()->activate(nullptr);
    frames(1);
    EXPECT_EQ(window->getStrengthPanel()->getEquipId(), 0u);
    EXPECT_EQ(bubble(), nullptr);
}

TEST_F(WorkshopWindowTest, EveryAnswerRefreshesTheList) {
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    // The plate is bound, so the press sends without a question. At level 0 the rate is already
    // 100, which makes the rise to +1 certain.
    window->getStrengthPanel()->setItem(PLATE);
    window->getStrengthPanel()->setStone(GREAT_STONE);
    window->getStrengthPanel()->getStrengthButton()->activate(nullptr);
    // The bench holds a single great stone, so its disappearance from the bag shows that the
    // answer has been handled.
    awaitReply([] { return dal::gBag->findItemByItemId(GREAT_STONE) == nullptr; });
    frames(1);
    EXPECT_FALSE(lists(*window, GREAT_STONE));
    EXPECT_EQ(window->getStrengthPanel()->getStoneId(), 0u) << "the used stone empties its slot";
    EXPECT_EQ(item(PLATE)->toItemEquipInfo()->strengthLevel, 1);
    EXPECT_EQ(window->getStrengthPanel()->getNameLabel()->getText(), "Dragon plate+1");
}

// Mend: an answer to a tab left since emptied the selection of the tab shown.
TEST_F(WorkshopWindowTest, ALateAnswerLeavesTheShownTabsSelection) {
    struct Case {
        const char* message;
        int shownTab;
    } cases[] = {{"workshop_strength", ui::workshop::WORKSHOP_TAB_INLAY},
                 {"workshop_open_hole", ui::workshop::WORKSHOP_TAB_RESET},
                 {"workshop_replace", ui::workshop::WORKSHOP_TAB_INLAY},
                 {"workshop_change_gem", ui::workshop::WORKSHOP_TAB_RESET}};
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        window->selectTab(c.shownTab);
        window->onItemSelect(BLADE);
        // Lets traffic from the tab change and the placing finish, so that the late answer arrives
        // alone.
        sent();
        deliver(std::string(R"({"message": ")") + c.message + R"(", "result": 1})");
        // Checked in both places, since the stored selection and the panel's own item could drift
        // apart.
        EXPECT_EQ(dal::gWorkshop->selectedItems[0], BLADE);
        const std::uint64_t shown = c.shownTab == ui::workshop::WORKSHOP_TAB_INLAY ? window->getInlayPanel()->getEquipId()
                                                                                  : window->getResetPanel()->getEquipId();
        EXPECT_EQ(shown, BLADE);
    }
}

TEST_F(WorkshopWindowTest, ALateAnswerStillEndsTheLeftPanelsWait) {
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    // Holds the answer back, so that the tab can be left while the panel is still pending.
    server.command(R"({"cmd": "on", "opcode": 950, "packets": []})");
    window->getStrengthPanel()->setItem(PLATE);
    window->getStrengthPanel()->getStrengthButton()->activate(nullptr);
    ASSERT_TRUE(window->getStrengthPanel()->isPending());
    window->selectTab(ui::workshop::WORKSHOP_TAB_RESET);
    deliver(R"({"message": "workshop_strength", "result": 1})");
    EXPECT_FALSE(window->getStrengthPanel()->isPending());
    window->selectTab(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    // Placing an item does not end a wait, so a missed answer would leave the button disabled here
    // for good.
    window->getStrengthPanel()->setItem(PLATE);
    EXPECT_TRUE(window->getStrengthPanel()->getStrengthButton()->isEnabled());
}

TEST_F(WorkshopWindowTest, TheHelpButtonOpensTheTabsPage) {
    WorkshopWindow* window = openOn(ui::workshop::WORKSHOP_TAB_STRENGTHEN);
    for (int tab : {ui::workshop::WORKSHOP_TAB_RESET, ui::workshop::WORKSHOP_TAB_PRODUCT}) {
        window->selectTab(tab);
        window->getHelpButton()->activate(nullptr);
        frames(1);
        auto* help = bagtest::findIn<ui::help::HelpWindow>(scene);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(static_cast<int>(help->getHelpType()), tab);
        // Removes the help window, or the search in the next round could find this one with the
        // former tab's page.
        help->removeFromParent();
    }
    // The loop ends on the make tab, so these two checks describe that tab; another order of tabs
    // above would break them.
    EXPECT_EQ(window->getHelpButton()->getPosition(), engine::Point(70, -255)) << "beside the make panel";
    EXPECT_FALSE(window->getItemsPanel()->isVisible());
}

}  // namespace
