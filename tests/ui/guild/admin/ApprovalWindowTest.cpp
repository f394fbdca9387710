/*
 * Checks how guild applications are listed, approved and ignored, first with packets written in
 * the test and then with a server that keeps the guild itself. A cell's button sends the
 * applicant's uid and a choice; the reply gives a toast through onVerityOperate, while separate
 * packets change the application and member lists in dal::gGuild. The table's row count follows
 * that shared list, so the tests wait on it rather than on the click.
 */
#include "ui/guild/admin/ApprovalWindow.h"

#include <string>

#include "dal/Guild.h"
#include "engine/Label.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "ui/Scale9Button.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/admin/ApprovalCell.h"

namespace {

using ui::guild::ApprovalCell;
using ui::guild::ApprovalWindow;

class ApprovalWindowTest : public guildtest::GuildFixture {};

TEST_F(ApprovalWindowTest, OnlyResultsZeroAndTwoReloadTheTable) {
    joinAs(0);
    ApprovalWindow* window = ApprovalWindow::open();
    ASSERT_NE(window, nullptr);
    // Results 0 and 2 both mean that the list may have changed, so they reload; 1 and 3 leave the
    // rows as they are. The unknown code 8 must give neither toast nor reload.
    const struct {
        int code;
        std::vector<std::string> toasts;
        bool reloads;
    } cases[] = {{0, {localized("guild.tips.duty.success")}, true},
                 {1, {localized("guild.tips.duty.fail")}, false},
                 {2, {localized("guild.verify.exist")}, true},
                 {3, {localized("guild.apply.peoples.full")}, false},
                 {8, {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ui::TipText::clearShownRecord();
        const int before = window->getTableView()->reloadCount();
        window->onVerityOperate(static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(toasts(), c.toasts);
        // Compares with the count taken just before the call, because reloads add up over the
        // cases.
        EXPECT_EQ(window->getTableView()->reloadCount() > before, c.reloads);
    }
}

TEST_F(ApprovalWindowTest, TheSecondPlayerIsApprovedAndLeavesTheList) {
    joinAs(0);
    deliver(R"({"message": "guild_verify_list", "applications": [{"uid": 1002, "nickname": "second", "level": 22,
               "value": 3100, "time": 50}, {"uid": 1003, "nickname": "third", "time": 40}]})");
    ApprovalWindow* window = ApprovalWindow::open();
    ASSERT_EQ(window->cellCount(window->getTableView()), 2u);
    ApprovalCell* cell = ApprovalCell::create(0);
    const shared::Retainer keep(cell);
    EXPECT_EQ(cell->getUid(), 1002u) << "newest first";
    EXPECT_EQ(cell->getNameLabel()->getText(), "second");
    EXPECT_EQ(cell->getLevelLabel()->getText(), "Lvl:22");
    // Must be set before the click, as it is the answer to it. One approval brings three packets:
    // the result for the toast, the removal from the applications and the new member.
    server.command(R"({"cmd": "on", "opcode": 1732, "packets": [{"message": "guild_verify_result", "result": 0},
                     {"message": "guild_verify_list", "removed": [1002]},
                     {"message": "guild_members", "members": [{"uid": 1002, "nickname": "second", "duty": 3}]}]})");
    // The uid goes out as four bytes, lowest first, then the choice: 1002 is 0x3EA, so EA030000,
    // and 00 agrees.
    support::expectGoldenRequests(server, {{"agree", [&] { cell->getAgreeButton()->activate(nullptr); }, 1732, "EA030000 00"}});
    ASSERT_TRUE(server.runUntil([&] { return window->cellCount(window->getTableView()) == 1u; }));
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.tips.duty.success")});
    EXPECT_NE(dal::gGuild->getGuildMember(1002), nullptr);
    // With 1002 gone, row 0 is now 1003, or 0x3EB, and the last byte 01 ignores. A new cell is
    // needed because the old one still stands for 1002.
    support::expectGoldenRequests(server, {{"ignore", [&] { ApprovalCell::create(0)->getIgnoreButton()->activate(nullptr); },
                                            1732, "EB030000 01"}});
}

// The server keeps the own guild's applications: an agreed one leaves the list and joins, one no
// longer listed is refused.
class OwnGuildApprovalTest : public ApprovalWindowTest {
protected:
    // The character's guild_id has to match the id 7 in startState, and uid 1001 is the member
    // with duty 0 there. The constructor runs before the test framework's SetUp, so the value is
    // in place by then.
    OwnGuildApprovalTest() { characterJson = R"({"uid": 1001, "level": 30, "guild_id": 7})"; }
    std::string startState() const override {
        return R"({"guild": {"info": {"id": 7, "name": "Owls", "leader": "hero", "level": 2},
                   "members": [{"uid": 1001, "nickname": "hero", "duty": 0}],
                   "applications": [{"uid": 1002, "nickname": "second", "level": 22, "time": 50}]}})";
    }
};

TEST_F(OwnGuildApprovalTest, AnAgreedApplicantJoinsAndAGoneOneIsRefused) {
    ASSERT_TRUE(server.runUntil([] { return dal::gGuild->verifyItems.size() == 1; })) << "pushed with the guild";
    ApprovalWindow* window = ApprovalWindow::open();
    ASSERT_EQ(window->cellCount(window->getTableView()), 1u);
    ApprovalCell* cell = ApprovalCell::create(0);
    // The cell is kept past its row's removal, since the second half of the test clicks it again.
    const shared::Retainer keep(cell);
    cell->getAgreeButton()->activate(nullptr);
    ASSERT_TRUE(server.runUntil([&] { return dal::gGuild->getGuildMember(1002) != nullptr; }));
    EXPECT_EQ(window->cellCount(window->getTableView()), 0u);
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.tips.duty.success")});

    // The success toast has to go first, or the wait below would end at once on the old one.
    ui::TipText::clearShownRecord();
    // The kept cell still asks for 1002, who is a member by now and no longer applies, so the
    // server refuses.
    cell->getAgreeButton()->activate(nullptr);
    ASSERT_TRUE(server.runUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.tips.duty.fail")});
}

}  // namespace
