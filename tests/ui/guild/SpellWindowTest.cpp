/*
 * Tests the window where guild spells are learned: the tiles that offer the next level, the list
 * of learned spells, the learn request and the ways out to the donation and home windows. The
 * spell levels, the hall level and the contribution come from messages delivered before the window
 * opens. A click on a tile sends a request, and the server's guild_self_info answer then rebuilds
 * tiles and rows. Pointers to tiles should therefore be fetched again after an answer.
 */
#include "ui/guild/SpellWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/donate/DonateWindow.h"
#include "ui/guild/spell/LearnCell.h"
#include "ui/guild/spell/SpellGoodsItem.h"

namespace {

using ui::guild::LearnCell;
using ui::guild::SpellGoodsItem;
using ui::guild::SpellWindow;

// How many of the requests sent carry that opcode.
long sentWith(const std::vector<std::string>& requests, int opcode) {
    // The trailing space ends the number, so that opcode 173 would not match a line for 1730.
    const std::string head = "opcode=" + std::to_string(opcode) + " ";
    // Searching backwards from position 0 can match at the start alone, which makes rfind a
    // starts-with test.
    return std::count_if(requests.begin(), requests.end(), [&](const std::string& line) { return line.rfind(head, 0) == 0; });
}

// Might learned to 9, Guard to 10, Haste to 3, Luck never; 45 contribution of the player's own.
class GuildSpellWindowTest : public guildtest::GuildFixture {
protected:
    // The hall level is an extra field of the guild and so begins with a comma. Members and spells
    // follow in separate messages, and the window opens last, when all its data is there.
    SpellWindow* openSpells(int hall) {
        joinAs(1, "", R"(, "spell_hall": )" + std::to_string(hall));
        deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1,
                   "contribution": 45}]})");
        deliver(R"({"message": "guild_self_info", "spells": [9, 10, 3, 0, 0, 0]})");
        return SpellWindow::open();
    }
    // The cast is unchecked, so index must be a tile that exists. Tiles follow the order of the
    // spells array, but a spell without an offer leaves no gap and the later ones move up.
    static SpellGoodsItem* offer(SpellWindow* window, unsigned index) {
        return static_cast<SpellGoodsItem*>(window->getOffers()->getChildren().at(index));
    }
    // Joins the texts of the tip's labels in child order, each followed by "|", and skips other
    // children. The retainer holds the tip meanwhile, as it is not added to a scene.
    static std::string tipText(SpellGoodsItem* item) {
        engine::Node* tip = item->createTip();
        const shared::Retainer keep(tip);
        std::string joined;
        for (engine::Node* child : tip->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) joined += label->getText() + "|";
        return joined;
    }
};

TEST_F(GuildSpellWindowTest, OffersFollowTheLearnedLevelsAndTheHall) {
    SpellWindow* window = openSpells(10);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getContributionLabel()->getText(), "45");
    EXPECT_EQ(window->getLevelDigits()->getText(), "10");
    ASSERT_EQ(window->getOffers()->getChildren().size(), 4u);
    // Tiles show the next level: Might goes from 9 to 10, Haste from 3 to 4, Luck from 0 to 1.
    // Guard is already at 10, so its tile stays at 10 with the button disabled and a maximum-level
    // tip.
    const struct {
        const char* level;
        bool button;
        bool enabled;
        std::string tip;
    } cases[] = {
        {" Lv.10", true, true, "Next level|might 10|"},
        {" Lv.10", true, false, localized("skill_tip_max_level") + "|"},
        {" Lv.4", true, true, "Next level|haste 4|"},
        {" Lv.1", true, true, "Next level|luck 1|"},
    };
    for (unsigned i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        SpellGoodsItem* item = offer(window, i);
        EXPECT_EQ(item->getLevelLabel()->getText(), cases[i].level);
        ASSERT_EQ(item->getLearnButton() != nullptr, cases[i].button);
        EXPECT_EQ(item->getLearnButton()->isEnabled(), cases[i].enabled);
        EXPECT_EQ(item->getRefusal(), nullptr);
        EXPECT_EQ(tipText(item), cases[i].tip);
    }
    ASSERT_EQ(window->cellCount(window->getTableView()), 3u) << "Luck was never learned";
    // The learned list shows the level held, so Haste reads 3 here while its tile above offers 4.
    auto* row = static_cast<LearnCell*>(window->cellAt(window->getTableView(), 2));
    const shared::Retainer keep(row);
    EXPECT_EQ(row->getNameLabel()->getText(), "Haste");
    EXPECT_EQ(row->getLevelLabel()->getText(), " Lv.3");
}

TEST_F(GuildSpellWindowTest, AHallBelowTheOfferedLevelRefusesWithText) {
    // With the hall at 3, Haste at level 3 is offered level 4, one more than the hall allows. The
    // tile then has a text in place of the button.
    SpellWindow* window = openSpells(3);
    SpellGoodsItem* haste = offer(window, 2);
    EXPECT_EQ(haste->getLearnButton(), nullptr);
    ASSERT_NE(haste->getRefusal(), nullptr);
    EXPECT_EQ(haste->getRefusal()->getText(), localized("guild.spell.not.learn"));
}

TEST_F(GuildSpellWindowTest, LearningIsAnsweredBySelfInfo) {
    SpellWindow* window = openSpells(10);
    // The answer has to be scripted before the click, since the server replies to the request when
    // it arrives.
    server.command(R"({"cmd": "on", "opcode": 1730, "packets": [{"message": "guild_self_info",
                     "spells": [9, 10, 4, 0, 0, 0]}]})");
    support::expectGoldenRequests(server, {{"haste", [&] { offer(window, 2)->onBuyClick(nullptr); }, 1730, "08"}});
    deliver("");
    EXPECT_EQ(window->getOffers()->getChildren().size(), 3u) << "Haste has no level 5 row to offer";
    auto* row = static_cast<LearnCell*>(window->cellAt(window->getTableView(), 2));
    const shared::Retainer keep(row);
    EXPECT_EQ(row->getLevelLabel()->getText(), " Lv.4");
}

// Mend: a double tap on learn sent two learns.
TEST_F(GuildSpellWindowTest, LearnIsOffUntilTheAnswer) {
    SpellWindow* window = openSpells(10);
    deliver("");
    // The server accepts the learn request but sends nothing back, which keeps the answer
    // outstanding while the second click is made.
    server.command(R"({"cmd": "on", "opcode": 1730, "packets": []})");
    SpellGoodsItem* haste = offer(window, 2);
    haste->onBuyClick(nullptr);
    haste->onBuyClick(nullptr);
    EXPECT_EQ(sentWith(deliver(""), 1730), 1);
    EXPECT_FALSE(haste->getLearnButton()->isEnabled());
    deliver(R"({"message": "guild_self_info", "spells": [9, 10, 4, 0, 0, 0]})");
    // Index 2 is no longer Haste. At level 4 it has nothing more to offer and its tile is gone, as
    // in the test above, so this reads the Luck tile that moved up.
    EXPECT_TRUE(offer(window, 2)->getLearnButton()->isEnabled()) << "the answer rebuilds the tiles";
}

TEST_F(GuildSpellWindowTest, TooLittleContributionLeadsToTheDonationWindow) {
    SpellWindow* window = openSpells(10);
    // Tile 3 is Luck, which costs more than the 45 contribution held. The click must open a
    // question and send no request.
    offer(window, 3)->onBuyClick(nullptr);
    EXPECT_TRUE(deliver("").empty());
    auto* box = dynamic_cast<ui::TipBox*>(running()->getChildByTag(ui::TipBox::kTag));
    ASSERT_NE(box, nullptr);
    box->getConfirmButton()->activate(nullptr);
    EXPECT_TRUE(open<SpellWindow>().empty());
    EXPECT_NE(first<ui::guild::DonateWindow>(), nullptr);
    EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty()) << "the shortcut does not reopen the home";
}

TEST_F(GuildSpellWindowTest, ClosingReturnsHome) {
    SpellWindow* window = openSpells(10);
    // A plain close opens the home again, unlike the donation shortcut above.
    window->closeWindow(false);
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
}

}  // namespace
