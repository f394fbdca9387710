/*
 * Checks the guild home window: how duty, guild level, battle state and arrears change its home
 * tab, and which windows its buttons open. Tests put the player into guild 7 with joinAs, open the
 * window with openHome and then read the tab's buttons and rows. Packets delivered while the
 * window is open check that it refreshes in place. Some state, such as the battle state and the
 * mark of a shown alert, lives outside the window and is set or reset by the tests themselves.
 */
#include "ui/guild/GuildInfoWindow.h"

#include <string>

#include "dal/Character.h"
#include "dal/Novice.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "scene/main/NoticeTip.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/LayoutBox.h"
#include "ui/Scale9Button.h"
#include "ui/TextBox.h"
#include "ui/TipBox.h"
#include "ui/guild/BuildItem.h"
#include "ui/guild/GuildBuilding.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildHelp.h"
#include "ui/guild/GuildMember.h"
#include "ui/guild/building/UpgradeWindow.h"
#include "ui/guild/donate/DonateWindow.h"
#include "ui/guild/story/RangeWindow.h"
#include "ui/guild/story/StoryStart.h"
#include "engine/EditBox.h"

namespace {

using ui::guild::BuildItem;
using ui::guild::GuildBuilding;
using ui::guild::GuildInfoWindow;

class GuildInfoWindowTest : public guildtest::GuildFixture {
protected:
    void SetUp() override {
        characterJson = R"({"level": 30, "guild_id": 7})";
        guildtest::GuildFixture::SetUp();
    }
    GuildInfoWindow* openHome() {
        GuildInfoWindow* home = GuildInfoWindow::open();
        EXPECT_NE(home, nullptr);
        // Carries no message of its own; it lets replies already on their way come in before the
        // test looks at the window.
        deliver("");
        return home;
    }
    // The rows are searched anew on each call, because a refresh may change the list. An index
    // past its end gives null.
    static BuildItem* rowAt(GuildBuilding* tab, unsigned index) {
        auto rows = engine::testing::findAll<BuildItem>(tab->getRows());
        return index < rows.size() ? rows[index] : nullptr;
    }
};

TEST_F(GuildInfoWindowTest, ButtonsAndBadgeFollowTheDuty) {
    // Two sign-ups are waiting throughout, so the badge depends on the duty alone: duties 0 to 2
    // see it, duty 3 does not.
    deliver(R"({"message": "guild_verify_list", "applications": [{"uid": 5, "nickname": "Cid"}, {"uid": 6, "nickname": "Dee"}]})");
    const struct {
        int duty;
        bool notice, hint, upgrade, badge;
    } cases[] = {{0, true, true, true, true}, {1, true, false, true, true}, {2, false, false, false, true},
                 {3, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duty);
        joinAs(c.duty);
        GuildInfoWindow* home = openHome();
        GuildBuilding* tab = home->getHomeTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getNoticeButton()->isVisible(), c.notice);
        EXPECT_EQ(tab->getChairmanHint()->isVisible(), c.hint);
        EXPECT_EQ(tab->getUpgradeButton()->isVisible(), c.upgrade);
        EXPECT_EQ(home->getBadge()->isVisible(), c.badge);
        // The hero is the only member delivered, and the level 2 hall holds 30.
        EXPECT_EQ(tab->getMembersLabel()->getText(), "1 / 30");
        EXPECT_EQ(tab->getFeeLabel()->getText(), GameUtils::formatLocalized("guild.whfy.weelk", "d", 800));
        // Each case opens a home of its own, so the old one is closed before the duty changes.
        home->closeWindow(true);
    }
}

TEST_F(GuildInfoWindowTest, FacilitiesOpenExactlyAtTheGuildLevelTheirChainNeeds) {
    joinAs(0);
    GuildBuilding* tab = openHome()->getHomeTab();
    // The guild is at level 2, so a row that needs 1 or 2 is open and a row that needs 3 is
    // locked. Both locked rows need 3, which is why the label below is compared with that number.
    const struct {
        unsigned row;
        std::uint8_t needed;
        bool unlocked;
    } cases[] = {{1, 1, true}, {2, 3, false}, {3, 2, true}, {4, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(BuildItem::requiredGuildLevel(static_cast<unsigned char>(c.row)), c.needed);
        BuildItem* row = rowAt(tab, c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->isUnlocked(), c.unlocked);
        EXPECT_EQ(row->getGoButton()->isEnabled(), c.unlocked);
        if (!c.unlocked) {
            ASSERT_NE(row->getLockLabel(), nullptr);
            EXPECT_EQ(row->getLockLabel()->getText(), GameUtils::formatLocalized("guild.build.enable.txt", "d", 3));
        }
    }
    // Raises the mall to a level the table does not have. Building the list ends there, so the
    // rows after the mall are missing as well and only the first two remain.
    deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "level": 2, "shop": 3})");
    EXPECT_EQ(engine::testing::findAll<BuildItem>(tab->getRows()).size(), 2u) << "no mall row of level 3: the list stops";
}

TEST_F(GuildInfoWindowTest, TheFirstRowRingsForSignUpsAndGoesByTheBattleState) {
    joinAs(0);
    // The ring shows only in state 2 while the guild has not signed up. The start window needs
    // both state 4 and a started battle; all other cases lead to the range window.
    const struct {
        int state;
        bool signedUp, started;
        bool ring;
        bool startWindow;
    } cases[] = {{2, false, false, true, false}, {2, true, false, false, false}, {4, false, true, false, true},
                 {4, false, false, false, false}, {1, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Set before the home opens, so that the first row is built from these values.
        dal::gGuild->m_storyState = c.state;
        dal::gGuild->signedUp = c.signedUp;
        dal::gGuild->m_isStart = c.started;
        GuildInfoWindow* home = openHome();
        // Go takes the home out of the scene, and its parent is still read after that.
        const shared::Retainer keep(home);
        BuildItem* row = rowAt(home->getHomeTab(), 0);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->getGoButton()->isEnabled());
        EXPECT_EQ(row->getEffect()->isVisible(), c.ring);
        row->getGoButton()->activate(nullptr);
        EXPECT_EQ(first<ui::guild::story::StoryStart>() != nullptr, c.startWindow);
        EXPECT_EQ(first<ui::guild::story::RangeWindow>() != nullptr, !c.startWindow);
        EXPECT_EQ(home->getParent(), nullptr) << "go closes the home";
        // Walks over a list collected beforehand, so taking windows out of the scene does not
        // disturb the loop.
        for (engine::Node* opened : open<ui::BaseWindow>()) opened->removeFromParent();
        ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    }
}

TEST_F(GuildInfoWindowTest, DonateClosesTheHomeAndUpgradeDoesNot) {
    joinAs(0);
    GuildInfoWindow* home = openHome();
    const shared::Retainer keep(home);
    // Upgrade opens on top of the home, which keeps its parent, so the donate button can still be
    // used afterwards.
    home->getHomeTab()->onMenuClick(home->getHomeTab()->getUpgradeButton());
    EXPECT_NE(first<ui::guild::UpgradeWindow>(), nullptr);
    EXPECT_NE(home->getParent(), nullptr);
    home->getHomeTab()->onMenuClick(home->getHomeTab()->getDonateBtn());
    EXPECT_NE(first<ui::guild::DonateWindow>(), nullptr);
    EXPECT_EQ(home->getParent(), nullptr);
    // The flag is up while the home is open; leaving for the donate window must take it down.
    EXPECT_FALSE(dal::gGuild->reopenList);
}

TEST_F(GuildInfoWindowTest, TheNoticeChangeKeepsItsBoxUntilItSucceeds) {
    joinAs(1);
    GuildBuilding* tab = openHome()->getHomeTab();
    tab->onMenuClick(tab->getNoticeButton());
    ui::TextBox* box = tab->getTextBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->editBox->getText(), "hi");
    EXPECT_EQ(box->editBox->getMaxLength(), 80);
    box->editBox->setText("Meet at nine");
    // Scripts a failure for the first confirmation only. The second one is answered by the test
    // server itself and succeeds, and only then does the box close.
    server.command(R"({"cmd": "on", "opcode": 1713, "packets": [{"message": "guild_placard_result", "result": 1}]})");
    // The payload is the length in two bytes, low byte first, and then the text: 0C00 is 12, the
    // number of bytes in "Meet at nine".
    support::expectGoldenRequests(server, {{"notice", [&] { box->getConfirmButton()->activate(nullptr); }, 1713,
                                            "0C00 4D65657420617420 6E696E65"}});
    deliver("");
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.notice.fail")});
    EXPECT_NE(tab->getTextBox(), nullptr);
    box->getConfirmButton()->activate(nullptr);
    ASSERT_TRUE(server.runUntil([&] { return tab->getTextBox() == nullptr; }));
    // The record was not cleared, so the failure toast is still in it and only the last entry is
    // compared.
    EXPECT_EQ(toasts().back(), localized("guild.notice.success"));
}

TEST_F(GuildInfoWindowTest, ArrearsShowOneAlertAtATimeAndAgainAfterItIsDismissed) {
    joinAs(0, "", R"(, "owed": 300)");
    openHome();
    EXPECT_TRUE(GuildBuilding::isOwedAlertShown());
    EXPECT_EQ(open<ui::TipBox>().size(), 1u);
    // A refresh with the same debt while the alert is still up must not stack a second box.
    // Confirming the box lowers the mark, so the following refresh may show it again.
    deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "level": 2, "owed": 300})");
    EXPECT_EQ(open<ui::TipBox>().size(), 1u) << "no second box";
    open<ui::TipBox>().front()->getConfirmButton()->activate(nullptr);
    EXPECT_FALSE(GuildBuilding::isOwedAlertShown());
    deliver(R"({"message": "guild_info", "id": 7, "name": "Owls", "level": 2, "owed": 300})");
    EXPECT_EQ(open<ui::TipBox>().size(), 1u) << "shown again on the next refresh";
    // Dismissed at the end because the mark is static: left up, it would suppress the alert in a
    // later test.
    open<ui::TipBox>().front()->getConfirmButton()->activate(nullptr);
}

TEST_F(GuildInfoWindowTest, TheHelpShowsEachDutysPrivileges) {
    joinAs(3);
    GuildInfoWindow* home = openHome();
    home->getHelpButton()->activate(nullptr);
    ui::guild::GuildHelp* help = first<ui::guild::GuildHelp>();
    ASSERT_NE(help, nullptr);
    // Number of privileges per duty. The lines are filled from the top, so duty 2 shows orders 0
    // to 2 and hides 3 to 6.
    const unsigned counts[] = {7, 6, 3, 1};
    for (unsigned duty = 0; duty < 4; ++duty) {
        help->getDutyItem(duty)->activate(nullptr);
        for (unsigned order = 0; order < 7; ++order)
            EXPECT_EQ(help->getPrivilege(order)->isVisible(), order < counts[duty]) << duty << "/" << order;
    }
    // The help opens beside the home and does not replace it, so both are registered.
    EXPECT_EQ(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().size(), 2u);
}

TEST_F(GuildInfoWindowTest, TabOneIsTheMembersTabAndTheBadgeHides) {
    joinAs(0);
    GuildInfoWindow* home = openHome();
    // Only one tab exists at a time: choosing the members tab makes getHomeTab null, so pointers
    // taken from the old tab must not be used any longer. There is no tab 2; the call returns
    // false.
    EXPECT_TRUE(home->selectTab(1));
    EXPECT_EQ(home->getHomeTab(), nullptr);
    EXPECT_NE(home->getMembersTab(), nullptr);
    EXPECT_FALSE(home->getBadgeHolder()->isVisible());
    EXPECT_FALSE(home->selectTab(2));
    EXPECT_TRUE(home->selectTab(0));
    EXPECT_TRUE(home->getBadgeHolder()->isVisible());
}

}  // namespace
