/*
 * Checks the donation window: own figures, two member rankings and the two inputs for gold and
 * diamonds. onMemuClick takes the amount from the box that belongs to the button, checks it
 * against a minimum and the wallet, and either shows a toast, offers a charge or sends and
 * disables the button. A successful refresh enables the buttons again. The last class runs the
 * same path against a server that keeps the guild and works out the new figures.
 */
#include "ui/guild/donate/DonateWindow.h"

#include <string>
#include <vector>

#include "engine/CharMapLabel.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/donate/DonateCell.h"

namespace {

using ui::guild::DonateCell;
using ui::guild::DonateWindow;

// Ann gave most today, Bob most in total; the player holds 1000 gold and 3 + 2 diamonds.
class DonateWindowTest : public guildtest::GuildFixture {
protected:
    DonateWindow* openDonate() {
        // The order matters: joining creates the members, the second packet gives them today's and
        // total figures, and the wallet follows. The window opens last, on complete data.
        joinAs(1, member(1002, 3, "Ann") + "," + member(1003, 3, "Bob"));
        deliver(R"({"message": "guild_members", "members": [{"uid": 1001, "nickname": "hero", "duty": 1,
                   "contribution": 77, "today": 5, "total": 10}, {"uid": 1002, "nickname": "Ann", "today": 50,
                   "total": 60}, {"uid": 1003, "nickname": "Bob", "today": 1, "total": 900}]})");
        deliver(R"({"message": "wallet", "gold": 1000, "diamonds": 3, "bound_diamonds": 2})");
        return DonateWindow::open();
    }
    // Reads the whole ranking as "place name value", one string a row. The value is today's or the
    // total figure, depending on the list chosen.
    static std::vector<std::string> rows(DonateWindow* window) {
        std::vector<std::string> out;
        for (unsigned i = 0; i < window->cellCount(window->getTableView()); ++i) {
            auto* cell = static_cast<DonateCell*>(window->cellAt(window->getTableView(), i));
            // Keeps the cell alive while its three labels are read, as it was asked for here and
            // not by the table.
            const shared::Retainer keep(cell);
            out.push_back(cell->getPlaceLabel()->getText() + " " + cell->getNameLabel()->getText() + " " +
                          cell->getValueLabel()->getText());
        }
        return out;
    }
    // The box is found by its tag on the running scene, so one left over from an earlier case
    // would be found too.
    static bool tipBoxOpen() { return running()->getChildByTag(ui::TipBox::kTag) != nullptr; }
};

TEST_F(DonateWindowTest, OpensWithTheOwnFiguresAndTodaysOrder) {
    DonateWindow* window = openDonate();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getContributionDigits()->getText(), "77");
    EXPECT_EQ(window->getWealthDigits()->getText(), "9000");
    EXPECT_EQ(window->getGoldLabel()->getText(), "1000");
    EXPECT_EQ(window->getDiamondLabel()->getText(), "5") << "both balances together";
    EXPECT_EQ(window->getGoldBox()->getTag(), DonateWindow::kGoldBoxTag);
    EXPECT_EQ(window->getDiamondBox()->getTag(), DonateWindow::kDiamondBoxTag);
    // Sorted by the figure shown, highest first: 50, 5, 1 today, but 900, 60, 10 in total, so Bob
    // moves from last to first.
    EXPECT_EQ(rows(window), (std::vector<std::string>{"1 Ann 50", "2 hero 5", "3 Bob 1"}));
    window->history();
    EXPECT_EQ(window->getList(), 1);
    EXPECT_EQ(rows(window), (std::vector<std::string>{"1 Bob 900", "2 Ann 60", "3 hero 10"}));
    window->today();
    EXPECT_EQ(rows(window).front(), "1 Ann 50");
    // There are two lists, 0 and 1; a tab beyond them is refused and the current list stays.
    EXPECT_FALSE(window->onBeforeSelectTab(2));
    EXPECT_EQ(window->getList(), 0);
}

TEST_F(DonateWindowTest, InputsAreCheckedBeforeAnythingIsSent) {
    DonateWindow* window = openDonate();
    // Gold needs at least 1000 and diamonds at least 5, which are also the exact balances, so each
    // limit is tried from both sides. The two largest amounts next to them are 4294968296 = 2^32 +
    // 1000 and 4294967301 = 2^32 + 5: cut to 32 bits they would become 1000 and 5 and pass, so the
    // check has to see the full number. Too little gold gives a toast, too few diamonds the charge
    // prompt.
    const struct {
        bool gold;
        const char* text;
        const char* toast;  // null: no toast
        bool sent;
        bool charge;
    } cases[] = {
        {true, "999", "guild.donate.gold.empty", false, false},
        {true, "", "guild.donate.gold.empty", false, false},
        {true, "0", "guild.donate.gold.empty", false, false},
        {true, "1000", nullptr, true, false},
        {true, "1001", "gold_not_enough", false, false},
        {true, "9999999999", "gold_not_enough", false, false},
        {true, "4294968296", "gold_not_enough", false, false},
        {false, "0", "guild.donate.diamond.empty", false, false},
        {false, "", "guild.donate.diamond.empty", false, false},
        {false, "4", "guild.donate.diamond.empty1", false, false},
        {false, "5", nullptr, true, false},
        {false, "6", nullptr, false, true},
        {false, "4294967301", nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Acts as a successful result and enables a button that the case before left off. Toasts
        // are cleared after it, so that none from the reset is counted.
        window->refresh(0);
        ui::TipText::clearShownRecord();
        // Drops the requests of the case before, so the count at the end of the loop is this
        // case's own.
        deliver("");
        if (tipBoxOpen()) running()->removeChildByTag(ui::TipBox::kTag, true);
        engine::EditBox* box = c.gold ? window->getGoldBox() : window->getDiamondBox();
        ui::Scale9Button* button = c.gold ? window->getGoldButton() : window->getDiamondButton();
        box->setText(c.text);
        window->onMemuClick(button);
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{localized(c.toast)} : std::vector<std::string>{});
        // Has to be read before the next deliver, which lets the reply in and may enable the
        // button again.
        EXPECT_EQ(button->isEnabled(), !c.sent) << "disabled while the request is out";
        EXPECT_EQ(tipBoxOpen(), c.charge);
        EXPECT_EQ(deliver("").size(), c.sent ? 1u : 0u);
    }
}

TEST_F(DonateWindowTest, DonationsGoOutByteForByteAndOnlySuccessEnablesTheButtons) {
    DonateWindow* window = openDonate();
    // Result 1 is a refusal, set up before the click that it answers.
    server.command(R"({"cmd": "on", "opcode": 1723, "packets": [{"message": "guild_donate_result", "result": 1}]})");
    // A byte for the currency, 01 for gold and 08 for diamonds, then the amount in four bytes,
    // lowest first: 1000 is 0x3E8, so E8030000.
    support::expectGoldenRequests(server, {{"gold", [&] {
                                                window->getGoldBox()->setText("1000");
                                                window->onMemuClick(window->getGoldButton());
                                            }, 1723, "01 E8030000"}});
    deliver("");
    EXPECT_FALSE(window->getGoldButton()->isEnabled()) << "a refusal keeps the button off";
    EXPECT_EQ(window->getGoldBox()->getText(), "1000");
    // No donation is involved, but the reset runs the same refresh as a success, so it also sets
    // the box back to 0.
    deliver(R"({"message": "guild_reset_today_donate"})");
    EXPECT_TRUE(window->getGoldButton()->isEnabled()) << "the daily reset is a successful refresh";
    EXPECT_EQ(window->getGoldBox()->getText(), "0");
    ASSERT_EQ(rows(window).size(), 3u);
    // Today's figures 50, 5 and 1 all become 0; the space in the comparison keeps a value such as
    // 10 from passing.
    for (const std::string& row : rows(window)) EXPECT_EQ(row.substr(row.size() - 2), " 0") << row;
    support::expectGoldenRequests(server, {{"diamonds", [&] {
                                                window->getDiamondBox()->setText("5");
                                                window->onMemuClick(window->getDiamondButton());
                                            }, 1723, "08 05000000"}});
    deliver("");
    EXPECT_TRUE(window->getDiamondButton()->isEnabled()) << "the server's success enables it again";
}

TEST_F(DonateWindowTest, EditingClearsAZeroAndClosingReturnsHome) {
    DonateWindow* window = openDonate();
    // The box starts with "0", which would otherwise stay in front of the typed digits. Another
    // amount, like the 12 below, is kept for editing.
    window->editBoxEditingDidBegin(window->getGoldBox());
    EXPECT_EQ(window->getGoldBox()->getText(), "");
    window->getDiamondBox()->setText("12");
    window->editBoxEditingDidBegin(window->getDiamondBox());
    EXPECT_EQ(window->getDiamondBox()->getText(), "12");
    window->closeWindow(false);
    EXPECT_TRUE(open<DonateWindow>().empty());
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
}

TEST_F(DonateWindowTest, TheGuildsCommonCloseReopensNothing) {
    openDonate();
    // Closing through the shared helper skips the return to the home window that closeWindow
    // makes, so nothing of the guild stays open.
    ui::guild::GuildUtils::sharedGuildUtils()->revmoveWindow();
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    EXPECT_TRUE(open<DonateWindow>().empty());
    EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty());
}

// The account's own guild kept by the game server: a donation comes back as the new wallet,
// member list and guild record before its result.
class DonateOwnGuildTest : public guildtest::GuildFixture {
protected:
    // The wallet and guild_id come from the character, the funds and contribution from startState;
    // the expected figures below build on both.
    DonateOwnGuildTest() { characterJson = R"({"uid": 1001, "level": 30, "guild_id": 7, "gold": 5000, "diamonds": 10})"; }
    std::string startState() const override {
        return R"({"guild": {"info": {"id": 7, "name": "Owls", "level": 2, "funds": 9000},
                   "members": [{"uid": 1001, "nickname": "hero", "duty": 1, "contribution": 77, "total": 77}]}})";
    }
};

TEST_F(DonateOwnGuildTest, EachDonationShowsTheServersNewContributionFundsAndWallet) {
    DonateWindow* window = DonateWindow::open();
    ASSERT_NE(window, nullptr);
    // The second case starts from the first one's result. 3000 gold adds 3 contribution (77 to 80)
    // and 3000 funds (9000 to 12000), leaving 2000 of 5000 gold. 5 diamonds add 10 contribution
    // and 5000 funds, leaving 5 of 10.
    const struct {
        bool gold;
        const char* amount;
        const char* contribution;
        const char* funds;
        const char* balance;
    } cases[] = {
        {true, "3000", "80", "12000", "2000"},
        {false, "5", "90", "17000", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        (c.gold ? window->getGoldBox() : window->getDiamondBox())->setText(c.amount);
        ui::Scale9Button* button = c.gold ? window->getGoldButton() : window->getDiamondButton();
        window->onMemuClick(button);
        // Lets the server's reply in; the figures are read after it because the window shows the
        // server's numbers, not its own sum.
        deliver("");
        EXPECT_TRUE(button->isEnabled()) << "the result enables it again";
        EXPECT_EQ(window->getContributionDigits()->getText(), c.contribution);
        EXPECT_EQ(window->getWealthDigits()->getText(), c.funds);
        EXPECT_EQ((c.gold ? window->getGoldLabel() : window->getDiamondLabel())->getText(), c.balance);
    }
}

}  // namespace
