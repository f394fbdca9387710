/*
 * Checks the guild building window: five slots, one of them chosen, with the next level, condition
 * and cost of the chosen one beside them. Choosing a slot refills the labels and sets the upgrade
 * button; onMemuClick checks the funds and sends the slot's number. Levels and funds come from the
 * guild record, and a new record rebuilds the window but keeps the choice. The upgrade button
 * therefore stays off from the request until the next record.
 */
#include "ui/guild/building/UpgradeWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "shared/Retainer.h"
#include "shared/null_function_exception.h"
#include "support/GoldenRequests.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/building/LevelItem.h"

namespace {

using ui::guild::LevelItem;
using ui::guild::UpgradeWindow;

// How many of the requests sent carry that opcode.
long sentWith(const std::vector<std::string>& requests, int opcode) {
    // The space at the end keeps a shorter opcode from matching a longer one, such as 172 against
    // "opcode=1725 ".
    const std::string head = "opcode=" + std::to_string(opcode) + " ";
    // rfind from position 0 can match at the start alone, which makes it a prefix test.
    return std::count_if(requests.begin(), requests.end(), [&](const std::string& line) { return line.rfind(head, 0) == 0; });
}

// Red marks a condition or cost that isn't met, white one that is.
const engine::Rgb kRed{255, 0, 0};
const engine::Rgb kWhite{255, 255, 255};

class GuildUpgradeWindowTest : public guildtest::GuildFixture {
protected:
    // Guild level 2 with 9000 funds; the facilities at level 1 unless the fields say otherwise.
    UpgradeWindow* openUpgrade(const std::string& infoFields = "") {
        // The extra fields are pasted into the guild record's JSON, so they must begin with a
        // comma.
        joinAs(0, "", infoFields);
        return UpgradeWindow::open();
    }
    // Looks the item up anew on each call, so no test holds a pointer across a rebuild of the
    // slots. A bad index throws from at().
    static LevelItem* slot(UpgradeWindow* window, unsigned index) {
        return static_cast<LevelItem*>(window->getSlots()->getChildren().at(index));
    }
    static void choose(UpgradeWindow* window, unsigned index) { slot(window, index)->select(); }
};

TEST_F(GuildUpgradeWindowTest, EachBuildingShowsItsNextLevelCostAndCondition) {
    UpgradeWindow* window = openUpgrade(R"(, "altar": 2)");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getSlots()->getChildren().size(), 5u);
    EXPECT_EQ(slot(window, 0)->getLevelLabel()->getText(), "2");
    EXPECT_EQ(slot(window, 3)->getLevelLabel()->getText(), "2");
    EXPECT_TRUE(slot(window, 0)->getHighlight()->isVisible()) << "the hall is chosen at first";
    // Slot 0 costs just what the guild has, 9000, and is allowed. Slot 2 asks for guild level 3
    // and 9001 funds, missing both by one. Slot 3 is red although its condition names level 1 and
    // the guild has 2: the altar is at level 2 already and may not pass the guild's own level.
    const struct {
        unsigned slot;
        std::string current;
        std::string next;
        bool conditionShown;
        std::string condition;
        engine::Rgb conditionColour;
        std::string cost;
        engine::Rgb costColour;
        bool enabled;
    } cases[] = {
        {0, "", "hall 3", false, "Guild level 2", kWhite, "9000 funds", kWhite, true},
        {2, "mall 1", "mall 2", true, "Guild level 3", kRed, "9001 funds", kRed, false},
        {3, "", "", true, "Guild level 1", kRed, "0 funds", kWhite, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        choose(window, c.slot);
        EXPECT_EQ(window->getSelected(), c.slot);
        EXPECT_EQ(window->getCurrentLabel()->getText(), c.current);
        EXPECT_EQ(window->getNextLabel()->getText(), c.next);
        EXPECT_EQ(window->getConditionLabel()->isVisible(), c.conditionShown);
        EXPECT_EQ(window->getConditionLabel()->getText(), c.condition);
        // The hall's condition is hidden, so its text is compared but its colour doesn't matter.
        if (c.conditionShown) {
            EXPECT_EQ(window->getConditionLabel()->getColor(), c.conditionColour);
        }
        EXPECT_EQ(window->getCostLabel()->getText(), c.cost);
        EXPECT_EQ(window->getCostLabel()->getColor(), c.costColour);
        EXPECT_EQ(window->getUpgradeButton()->isEnabled(), c.enabled);
        // Choosing one slot must also take the highlight from the slot chosen before.
        for (unsigned other = 0; other < 5; ++other)
            EXPECT_EQ(slot(window, other)->getHighlight()->isVisible(), other == c.slot) << other;
    }
}

TEST_F(GuildUpgradeWindowTest, TheHighestLevelOffersNoUpgrade) {
    UpgradeWindow* window = openUpgrade();
    // The facilities start at level 1, so a building with one row in its level table is at its
    // highest from the start.
    choose(window, 1);
    EXPECT_EQ(window->getCurrentLabel()->getText(), localized("skill_tip_max_level")) << "the warehouse has one row";
    choose(window, 4);
    EXPECT_EQ(window->getCurrentLabel()->getText(), localized("skill_tip_max_level"));
    EXPECT_FALSE(window->getNextLabel()->isVisible());
    EXPECT_FALSE(window->getConditionLabel()->isVisible());
    EXPECT_FALSE(window->getCostLabel()->isVisible());
    EXPECT_FALSE(window->getUpgradeButton()->isEnabled());
}

TEST_F(GuildUpgradeWindowTest, UpgradeSendsTheKindAndTheRecordRebuildsKeepingTheChoice) {
    // One short of the hall's price of 9000, and the hall is the slot chosen on opening.
    UpgradeWindow* window = openUpgrade(R"(, "funds": 8999)");
    window->onMemuClick(window->getUpgradeButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("donate_not_enough")});
    // deliver returns the requests sent, so an empty result shows that the refusal came before any
    // sending.
    EXPECT_TRUE(deliver("").empty());
    choose(window, 3);
    // The one byte sent is the slot's number, 3 for the altar.
    support::expectGoldenRequests(server, {{"altar", [&] { window->onMemuClick(window->getUpgradeButton()); }, 1725, "03"}});
    // The record raises the altar from 1 to 2, which is the guild's level, so the rebuilt window
    // must show the new level and turn the button off.
    deliver(R"({"message": "guild_info", "id": 7, "level": 2, "funds": 9000, "altar": 2})");
    EXPECT_EQ(window->getSelected(), 3u);
    EXPECT_EQ(slot(window, 3)->getLevelLabel()->getText(), "2");
    EXPECT_TRUE(slot(window, 3)->getHighlight()->isVisible());
    EXPECT_FALSE(window->getUpgradeButton()->isEnabled()) << "a building at the guild level waits for the hall";
}

// Mend: a double tap on upgrade sent two upgrades.
TEST_F(GuildUpgradeWindowTest, UpgradeIsOffUntilTheGuildRecord) {
    UpgradeWindow* window = openUpgrade();
    choose(window, 3);
    // Takes the requests made while joining and opening out of the count below.
    deliver("");
    // The server is told to answer with nothing, so no guild record arrives to turn the button on
    // again between the two clicks.
    server.command(R"({"cmd": "on", "opcode": 1725, "packets": []})");
    window->onMemuClick(window->getUpgradeButton());
    window->onMemuClick(window->getUpgradeButton());
    EXPECT_EQ(sentWith(deliver(""), 1725), 1);
    EXPECT_FALSE(window->getUpgradeButton()->isEnabled());
    // A fresh record with unchanged levels turns the button on again; no separate result for the
    // upgrade is needed.
    joinAs(0);
    EXPECT_TRUE(window->getUpgradeButton()->isEnabled()) << "a refused upgrade can be tried again";
}

TEST_F(GuildUpgradeWindowTest, CloseDoesNotReopenTheHome) {
    UpgradeWindow* window = openUpgrade();
    window->onMemuClick(window->getCloseBtn());
    EXPECT_TRUE(open<UpgradeWindow>().empty());
    // The home window would register itself, so an empty list shows that neither window is left.
    EXPECT_TRUE(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().empty());
}

TEST_F(GuildUpgradeWindowTest, ASlotSelectedWithoutAHandlerThrows) {
    // An item made on its own has no select handler. The window has to set one before a slot can
    // be chosen, because select() calls it unchecked and throws.
    LevelItem* item = LevelItem::create();
    const shared::Retainer keep(item);
    EXPECT_THROW(item->select(), shared::null_function_exception);
}

}  // namespace
