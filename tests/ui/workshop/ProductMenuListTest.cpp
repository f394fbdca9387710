/*
 * Tests the product menu, a tree of groups, categories and rules shown in one table at depths 0, 1
 * and 2. Touching a cell goes one step down, until a rule hands its product to the panel's
 * material view; back climbs one step and clears the choice made there. The player's level decides
 * how many equipment and upgrade categories show. The last test covers the small number badge,
 * which needs an engine but no workshop screen.
 */
#include "ui/workshop/ProductMenuList.h"

#include <gtest/gtest.h>

#include "engine/Label.h"
#include "engine/TableView.h"
#include "ui/Button.h"
#include "ui/workshop/ProductMaterialView.h"
#include "ui/workshop/ProductNumTip.h"
#include "ui/workshop/ProductPanel.h"
#include "ui/workshop/WorkshopScreen.h"

namespace {

using namespace workshoptest;
using ui::workshop::ProductMenuList;

class ProductMenuListTest : public WorkshopScreenTest {
protected:
    // The level is delivered before the tab opens, so that the menu is built with it.
    ProductMenuList* menuAt(std::uint16_t level) {
        deliver(R"({"message": "level", "level": )" + std::to_string(level) + "}");
        return openOn(ui::workshop::WORKSHOP_TAB_PRODUCT)->getProductPanel()->getMenuList();
    }
    // Hands the table's own cell to the handler, so the row must be visible; a failed ASSERT
    // leaves this helper and not the test.
    static void touch(ProductMenuList* menu, unsigned index) {
        engine::TableView* table = menu->getTableView();
        ASSERT_NE(table->visibleCellAt(index), nullptr) << index;
        menu->cellTouched(table, table->visibleCellAt(index));
    }
};

TEST_F(ProductMenuListTest, EquipmentAndUpgradeCategoriesOpenByLevel) {
    // The equipment cases fit one category per ten levels from 20: level 55 has passed 20, 30, 40
    // and 50, which makes 4.
    struct Case {
        std::uint16_t level;
        signed char group;
        int cells;
    } cases[] = {{19, 0, 0}, {20, 0, 1}, {55, 0, 4}, {71, 0, 6}, {39, 3, 0}, {45, 3, 1}, {80, 3, 4}, {20, 1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ProductMenuList* menu = menuAt(c.level);
        menu->setSelectMenu(c.group);
        EXPECT_EQ(menu->getDepth(), 1);
        EXPECT_EQ(menu->getCellCount(), c.cells);
        // Takes this round's workshop out of the scene before the next level opens a new one.
        scene->removeAllChildren();
        frames(1);
    }
}

TEST_F(ProductMenuListTest, TheCountNeverPassesTheLabelsOrGroups) {
    ProductMenuList* menu = menuAt(71);
    EXPECT_EQ(menu->getCellCount(), 4) << "four groups";
    menu->setSelectMenu(4);
    EXPECT_EQ(menu->getDepth(), 0) << "no fifth group";
    menu->setSelectMenu(0);
    EXPECT_EQ(menu->getTitle()->getText(), "Equipment");
    EXPECT_LE(menu->getCellCount(), 6);
}

TEST_F(ProductMenuListTest, TouchingDownToARuleShowsItsProductAndBackClimbs) {
    ProductMenuList* menu = menuAt(40);
    int touched = 0;
    // A local class cannot use the local variables of the function around it, so the count is
    // reached through a pointer.
    struct Counter {
        int* n;
        void onTouched() { ++*n; }
    } counter{&touched};
    menu->cellTouchedEvent.attach(shared::bind(&Counter::onTouched, &counter));
    touch(menu, 1);
    EXPECT_EQ(menu->getGroup(), 1);
    EXPECT_EQ(menu->getTitle()->getText(), "Gemstones");
    touch(menu, 1);
    EXPECT_EQ(menu->getDepth(), 2);
    EXPECT_EQ(menu->getTitle()->getText(), "Defence");
    ASSERT_EQ(menu->getCellCount(), 1);
    touch(menu, 0);
    EXPECT_EQ(touched, 3);
    auto* panel = static_cast<ui::workshop::ProductPanel*>(menu->getParent());
    EXPECT_EQ(panel->getMaterialView()->getProductId(), 2040022u);
    menu->onBack(nullptr);
    EXPECT_EQ(menu->getDepth(), 1);
    EXPECT_EQ(menu->getCategory(), -1);
    menu->onBack(nullptr);
    EXPECT_EQ(menu->getDepth(), 0);
    EXPECT_EQ(menu->getGroup(), -1);
    EXPECT_FALSE(menu->getBackButton()->isVisible());
}

TEST(ProductNumTipTest, HidesBelowOneAndCutsAtAHundred) {
    engine::testing::EngineFixture engine;
    // 99 is the last number printed and from 100 the badge shows dots. The text is not compared
    // for 0, where the badge is hidden.
    struct Case {
        int number;
        bool shown;
        const char* text;
    } cases[] = {{0, false, ""}, {1, true, "1"}, {99, true, "99"}, {100, true, "..."}, {5000, true, "..."}};
    for (const Case& c : cases) {
        ui::workshop::ProductNumTip* tip = ui::workshop::ProductNumTip::create();
        tip->setNumber(c.number);
        EXPECT_EQ(tip->isVisible(), c.shown) << c.number;
        if (c.shown) {
            EXPECT_EQ(tip->getLabel()->getText(), c.text);
        }
    }
}

}  // namespace
