/*
 * Exercises the guild's member list and the bubble of actions for a single member: button
 * visibility by duty, row colours, confirmation boxes, result toasts and the requests sent. Tests
 * build a guild with joinAs, push server messages with deliver, then press buttons directly and
 * look at the widgets or at the recorded request bytes. A smaller duty number means a higher rank,
 * with 0 the chairman. Boxes and windows are looked up after each press, so opening, confirming
 * and delivering must keep their order.
 */
#include "ui/guild/GuildMember.h"

#include <string>

#include "dal/Character.h"
#include "engine/Label.h"
#include "scene/Monitor.h"
#include "scene/main/NoticeTip.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/MemberCell.h"
#include "ui/guild/MemberTips.h"
#include "ui/guild/StoryWindow.h"

namespace {

using ui::guild::GuildMember;
using ui::guild::MemberTips;

class GuildMemberTest : public guildtest::GuildFixture {
protected:
    // The character JSON is assigned before the base SetUp runs, so that set-up already has a
    // level 30 character in guild 7 to work with.
    void SetUp() override {
        characterJson = R"({"level": 30, "guild_id": 7})";
        guildtest::GuildFixture::SetUp();
    }
    // Opens the guild home, switches to tab 1 and makes an empty delivery before it hands out the
    // tab. Callers need a joinAs first, so that there is a guild to show. The null check is an
    // EXPECT because gtest's fatal assertions need a function that returns void.
    GuildMember* openMembers() {
        ui::guild::GuildInfoWindow* home = ui::guild::GuildInfoWindow::open();
        EXPECT_NE(home, nullptr);
        home->selectTab(1);
        deliver("");
        return home->getMembersTab();
    }
    // Walks the kinds from 0 up to kButtons, so the result comes out in enum order. Expected lists
    // are compared as vectors and must follow that order too.
    static std::vector<GuildMember::ButtonKind> shownButtons(GuildMember* tab) {
        std::vector<GuildMember::ButtonKind> shown;
        for (unsigned kind = 0; kind < GuildMember::kButtons; ++kind)
            if (tab->getButton(static_cast<GuildMember::ButtonKind>(kind))->isVisible())
                shown.push_back(static_cast<GuildMember::ButtonKind>(kind));
        return shown;
    }
    // Gives the last of the open tip boxes, or null when there is none. Since it looks again on
    // each call, a call after a confirm may give a different box or null.
    static ui::TipBox* box() {
        auto boxes = open<ui::TipBox>();
        return boxes.empty() ? nullptr : boxes.back();
    }
};

TEST_F(GuildMemberTest, ButtonsFollowTheDutyAndALoneChairmanMayLeave) {
    using K = GuildMember::ButtonKind;
    // The first two rows differ in one button: a chairman loses kLeave as soon as another member
    // exists. Duties 1 and 2 get the same buttons, and duty 3 also loses kApproval.
    const struct {
        int duty;
        bool alone;
        std::vector<K> shown;
    } cases[] = {
        {0, true, {K::kStory, K::kApproval, K::kRename, K::kTransfer, K::kMail, K::kLeave}},
        {0, false, {K::kStory, K::kApproval, K::kRename, K::kTransfer, K::kMail}},
        {1, false, {K::kStory, K::kApproval, K::kLeave}},
        {2, false, {K::kStory, K::kApproval, K::kLeave}},
        {3, false, {K::kStory, K::kLeave}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.duty) + (c.alone ? " alone" : ""));
        // Takes out the Bob that an earlier round may have added, so the row count below depends
        // on this case alone.
        deliver(R"({"message": "guild_members", "removed": [2]})");
        joinAs(c.duty, c.alone ? "" : member(2, 3, "Bob"));
        GuildMember* tab = openMembers();
        EXPECT_EQ(shownButtons(tab), c.shown);
        // The player's own row counts as well: one row when alone, two with Bob.
        EXPECT_EQ(tab->cellCount(tab->getTableView()), c.alone ? 1u : 2u);
        // The home is closed at the end of the round so that the next openMembers starts without
        // this one still on screen.
        first<ui::guild::GuildInfoWindow>()->closeWindow(true);
    }
}

TEST_F(GuildMemberTest, TheApprovalBadgeCountsApplications) {
    joinAs(0);
    GuildMember* tab = openMembers();
    EXPECT_FALSE(tab->getBadge()->isVisible());
    // The second application has no nickname but still counts, hence the "2" on the badge.
    // Removing both uids afterwards brings the count to zero and hides the badge again.
    deliver(R"({"message": "guild_verify_list", "applications": [{"uid": 5, "nickname": "Cid"}, {"uid": 6}]})");
    EXPECT_TRUE(tab->getBadge()->isVisible());
    EXPECT_EQ(tab->getBadge()->getNumberLabel()->getText(), "2");
    deliver(R"({"message": "guild_verify_list", "removed": [5, 6]})");
    EXPECT_FALSE(tab->getBadge()->isVisible());
}

TEST_F(GuildMemberTest, TheDutyMatrixOfTheBubble) {
    // The rows follow a few rules. Duties 0 and 1 see promote, enabled when the target would still
    // rank below them: 0 on 2 gives 1, which is allowed, while 1 on 2 would give 1, their own
    // duty, and is greyed. They see demote unless the target is already at 3, enabled for targets
    // ranked below them. Expel needs a target of duty 3 and an own duty of 0 to 2.
    const struct {
        int own, target;
        bool promote, promoteOn, demote, demoteOn, expel;
    } cases[] = {
        {0, 3, true, true, false, false, true},   {0, 2, true, true, true, true, false},
        {0, 1, true, false, true, true, false},   {0, 0, true, false, true, false, false},
        {1, 3, true, true, false, false, true},   {1, 2, true, false, true, true, false},
        {1, 1, true, false, true, false, false},  {1, 0, true, false, true, false, false},
        {2, 3, false, false, false, false, true}, {2, 2, false, false, false, false, false},
        {2, 1, false, false, false, false, false}, {3, 3, false, false, false, false, false},
        {3, 0, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " on " + std::to_string(c.target));
        const MemberTips::DutyButtons shown =
            MemberTips::dutyButtons(static_cast<std::uint8_t>(c.own), static_cast<std::uint8_t>(c.target));
        EXPECT_EQ(shown.promoteShown, c.promote);
        // The enabled flag is compared when the button is shown. For a hidden button its value
        // carries no meaning and is left open.
        if (c.promote) {
            EXPECT_EQ(shown.promoteEnabled, c.promoteOn);
        }
        EXPECT_EQ(shown.demoteShown, c.demote);
        if (c.demote) {
            EXPECT_EQ(shown.demoteEnabled, c.demoteOn);
        }
        EXPECT_EQ(shown.expelShown, c.expel);
    }
}

TEST_F(GuildMemberTest, TheBubbleShowsTheFriendStateAndOnlyForAnotherMember) {
    deliver(R"({"message": "friend_update", "friends": [{"uid": 2, "nickname": "Bob"}]})");
    // The fixture's member strings are JSON objects, so two of them are joined by a comma. Bob is
    // already in the friend list delivered above and Cy is not, which gives the two cases below.
    joinAs(1, member(2, 2, "Bob") + "," + member(3, 3, "Cy"));
    GuildMember* tab = openMembers();
    // A uid that is not in the guild yields no bubble at all, so callers of create have to handle
    // null.
    EXPECT_EQ(MemberTips::create(404), nullptr);
    const struct {
        std::uint32_t uid;
        bool isFriend;
    } cases[] = {{2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        MemberTips* tips = MemberTips::create(c.uid);
        ASSERT_NE(tips, nullptr);
        running()->addChild(tips);
        // Add and remove exclude each other: a friend can be removed but not added, a stranger the
        // other way round. The add caption turns grey together with its button.
        EXPECT_EQ(tips->getAddButton()->isEnabled(), !c.isFriend);
        EXPECT_EQ(tips->getRemoveButton()->isEnabled(), c.isFriend);
        EXPECT_EQ(tips->getAddCaption()->getColor(), c.isFriend ? (engine::Rgb{166, 166, 166}) : (engine::Rgb{200, 166, 130}));
        tips->removeFromParent();
    }
    ui::guild::MemberCell* own = ui::guild::MemberCell::create(0);
    // Confirms that row 0 really is the player's own, uid 1001. Without this the check that
    // touching it opens nothing could pass or fail for the wrong row.
    ASSERT_EQ(own->getUid(), 1001u);
    tab->cellTouched(tab->getTableView(), own);
    EXPECT_TRUE(open<ui::TipInfo>().empty()) << "the own row opens nothing";
}

TEST_F(GuildMemberTest, RowsShowOnlineInBrownAndOfflineInGrey) {
    resetClock();
    // Bob was last seen 4000 seconds ago. That is past the 3660 seconds up to which the text says
    // one hour, so his row reads 2 hours.
    joinAs(0, member(2, 3, "Bob", Now - 4000));
    const std::vector<std::unique_ptr<entities::GuildMember>>& members = dal::gGuild->members;
    ASSERT_EQ(members.size(), 2u);
    // The order of the two members is not assumed. Bob's index is looked up, and 1 - bob is then
    // the player's row.
    const unsigned bob = members[0]->uid == 2 ? 0 : 1;
    ui::guild::MemberCell* offline = ui::guild::MemberCell::create(bob);
    EXPECT_EQ(offline->getOfflineLabel()->getText(), GameUtils::formatLocalized("guild.offline.hour.before", "d", 2));
    EXPECT_EQ(offline->getNameLabel()->getColor(), (engine::Rgb{102, 102, 102}));
    ui::guild::MemberCell* online = ui::guild::MemberCell::create(1 - bob);
    EXPECT_EQ(online->getOfflineLabel()->getText(), localized("guild.online"));
    EXPECT_EQ(online->getNameLabel()->getColor(), (engine::Rgb{200, 166, 130}));
}

TEST_F(GuildMemberTest, LeavingSendsTheTickAndCancellingSendsNothing) {
    joinAs(3);
    GuildMember* tab = openMembers();
    // Opcode 1715 carries one byte, the state of the check box: 00 unticked, 01 ticked. The box
    // has to be opened by the menu click before the tick is set, and the tick set before the
    // confirm, as the confirm sends the request.
    support::expectGoldenRequests(server, {
        {"cancel", [&] {
             tab->onMenuClick(tab->getButton(GuildMember::kLeave));
             box()->getCancelButton()->activate(nullptr);
         }, support::NoRequest, ""},
        {"unticked", [&] {
             tab->onMenuClick(tab->getButton(GuildMember::kLeave));
             box()->getConfirmButton()->activate(nullptr);
         }, 1715, "00"},
        {"ticked", [&] {
             tab->onMenuClick(tab->getButton(GuildMember::kLeave));
             tab->getLeaveCheckBox()->setChecked(true);
             box()->getConfirmButton()->activate(nullptr);
         }, 1715, "01"},
    });
}

TEST_F(GuildMemberTest, AQuitClosesEveryGuildWindowAndBringsTheListBack) {
    // The monitor has to be running before the quit, because the alert awaited below comes from
    // it.
    scene::Monitor::getInstance()->ensureStart();
    joinAs(3);
    GuildMember* tab = openMembers();
    // Opens a second guild window besides the home, so the test can show that the quit closes both
    // and not just the one that holds the leave button.
    tab->onMenuClick(tab->getButton(GuildMember::kStory));
    ASSERT_EQ(open<ui::guild::StoryWindow>().size(), 1u);
    tab->onMenuClick(tab->getButton(GuildMember::kLeave));
    box()->getConfirmButton()->activate(nullptr);
    // Two boxes appear one after the other. The first asks whether to leave and was just
    // confirmed; this waits for the one that follows the server's answer, and confirming that one
    // closes the windows.
    ASSERT_TRUE(server.runUntil([] { return box() != nullptr; })) << "the monitor's alert";
    box()->getConfirmButton()->activate(nullptr);
    EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty());
    EXPECT_TRUE(open<ui::guild::StoryWindow>().empty());
    EXPECT_EQ(open<ui::guild::GuildListWindow>().size(), 1u) << "the home was open";
    // The list window is open at this point while the registry is empty, so the list is not
    // counted among the registered windows.
    EXPECT_TRUE(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().empty());
}

TEST_F(GuildMemberTest, ABubbleWhoseMemberLeftDoesNothing) {
    joinAs(0, member(2, 3, "Bob"));
    openMembers();
    MemberTips* tips = MemberTips::create(2);
    ASSERT_NE(tips, nullptr);
    running()->addChild(tips);
    tips->getExpelButton()->activate(nullptr);
    ASSERT_NE(box(), nullptr);
    // Bob leaves while the expel question is still on screen. The confirm therefore has to look
    // for the member again when pressed, not rely on the check made when the box opened.
    deliver(R"({"message": "guild_members", "removed": [2]})");
    support::expectGoldenRequests(server, {{"the expel of a gone member", [&] { box()->getConfirmButton()->activate(nullptr); },
                                            support::NoRequest, ""}});

    // Bob joins again for the second half, where he leaves before the bubble's button is pressed
    // at all. In that case not even a confirmation box may appear.
    joinAs(0, member(2, 3, "Bob"));
    MemberTips* again = MemberTips::create(2);
    running()->addChild(again);
    deliver(R"({"message": "guild_members", "removed": [2]})");
    support::expectGoldenRequests(server, {{"a promote from a stale bubble", [&] { again->getPromoteButton()->activate(nullptr); },
                                            support::NoRequest, ""}});
    EXPECT_EQ(box(), nullptr);
}

TEST_F(GuildMemberTest, DutyActionsSendTheirRequests) {
    // The uid 0x0203 has two different non-zero bytes, so the expected 03020000 proves a four-byte
    // little-endian field. Duty 2 is used because a chairman may both promote and demote it.
    joinAs(0, member(0x0203, 2, "Bob"));
    openMembers();
    // Builds a new bubble per action, presses the button that pick selects and confirms the box
    // this opens. The request goes out on the confirm.
    const auto confirmed = [&](auto pick) {
        MemberTips* tips = MemberTips::create(0x0203);
        running()->addChild(tips);
        pick(tips)->activate(nullptr);
        box()->getConfirmButton()->activate(nullptr);
    };
    // Promote and demote share opcode 1741 and differ in the last byte, 00 for promote and 01 for
    // demote.
    support::expectGoldenRequests(server, {
        {"promote", [&] { confirmed([](MemberTips* t) { return t->getPromoteButton(); }); }, 1741, "03020000 00"},
        {"demote", [&] { confirmed([](MemberTips* t) { return t->getDemoteButton(); }); }, 1741, "03020000 01"},
    });
    // Bob comes back with duty 3, since expel is not offered for a target of duty 2.
    joinAs(0, member(0x0203, 3, "Bob"));
    support::expectGoldenRequests(server, {
        {"expel", [&] { confirmed([](MemberTips* t) { return t->getExpelButton(); }); }, 1743, "03020000"},
    });
}

TEST_F(GuildMemberTest, DutyAndExpelResultsToast) {
    joinAs(0);
    openMembers();
    // Result 0 is success, and the non-zero codes tried here, 1 and 2, are failures. A failed
    // expel shows the same text as a failed duty change.
    const struct {
        const char* message;
        int code;
        const char* key;
    } cases[] = {{"guild_duty_result", 0, "guild.tips.duty.success"}, {"guild_duty_result", 1, "guild.tips.duty.fail"},
                 {"guild_fire_result", 0, "guild.exple.success"}, {"guild_fire_result", 2, "guild.tips.duty.fail"}};
    for (const auto& c : cases) {
        // Clears the record of shown toasts, so the comparison below sees just the one from this
        // case.
        ui::TipText::clearShownRecord();
        deliver(std::string(R"({"message": ")") + c.message + R"(", "result": )" + std::to_string(c.code) + "}");
        EXPECT_EQ(toasts(), std::vector<std::string>{localized(c.key)}) << c.message << c.code;
    }
}

}  // namespace
