/*
 * Opens two guild windows that show no guild data yet and checks their fixed parts and how they
 * close. WarsWindow::open() creates a window, while the fixture's open<WarsWindow>() lists those
 * now open, so an empty list proves the close.
 */
#include "ui/guild/WarsWindow.h"

#include "engine/Label.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "ui/Button.h"
#include "ui/guild/AltarCell.h"
#include "ui/guild/ContestWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"

namespace {

using ui::guild::AltarCell;
using ui::guild::WarsWindow;

class GuildShellWindowsTest : public guildtest::GuildFixture {};

TEST_F(GuildShellWindowsTest, TheWarsWindowShowsTenEmptyRowsAndReturnsHome) {
    joinAs(1);
    WarsWindow* window = WarsWindow::open();
    ASSERT_NE(window, nullptr);
    for (ui::Button* button : window->getButtons()) {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isVisible());
    }
    ASSERT_NE(window->getTableView(), nullptr);
    EXPECT_EQ(window->cellCount(window->getTableView()), WarsWindow::kRows);
    // The cast fails with null if the table hands out another cell type, which the next assertion
    // catches.
    auto* cell = dynamic_cast<AltarCell*>(window->cellAt(window->getTableView(), 3));
    ASSERT_NE(cell, nullptr);
    const shared::Retainer keep(cell);
    EXPECT_EQ(cell->getNameLabel()->getText(), "");
    EXPECT_EQ(cell->getLevelLabel()->getText(), "LV0");
    EXPECT_EQ(cell->getValueLabel()->getText(), "0");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(cell->getValueLabel()->getColor(), (engine::Rgb{200, 166, 130}));
    window->closeWindow(false);
    EXPECT_TRUE(open<WarsWindow>().empty());
    // Closing this window brings the guild's home window back, so leaving it does not leave the
    // player without one.
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
}

TEST_F(GuildShellWindowsTest, TheContestWindowIsOnlyItsBackground) {
    ui::guild::ContestWindow* window = ui::guild::ContestWindow::open();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->getBackground(), nullptr);
    EXPECT_NE(window->getCloseButton(), nullptr);
    window->closeWindow(false);
    EXPECT_TRUE(open<ui::guild::ContestWindow>().empty());
}

}  // namespace
