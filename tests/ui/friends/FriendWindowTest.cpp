/*
 * Drives the whole friend window: its tabs, rows, badges, selection, input box and every request
 * it sends. SetUp opens the window on the friends tab and keeps its chat panel; tests then deliver
 * server messages or work the widgets and read the result from the panel, from dal::gFriends or
 * from the bytes sent. Text set by code needs a call to editBoxEditingDidEnd before the send
 * button reacts to it. Tests that need another starting tab or guild state close this window first
 * and work on the one they open.
 */
#include "ui/friends/FriendWindow.h"

#include <algorithm>
#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "engine/ScrollView.h"
#include "ui/friends/FriendInfoLayer.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "scene/main/NoticeTip.h"
#include "support/GoldenRequests.h"
#include "support/ServiceSceneFixture.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/friends/ApplyItem.h"
#include "ui/friends/ChatItem.h"
#include "ui/friends/ChatItemList.h"
#include "ui/friends/ChatPanel.h"
#include "ui/friends/FriendItem.h"
#include "testing/WidgetHooks.h"
#include "engine/TableView.h"
#include "testing/TouchInput.h"
#include "ui/TabItem.h"
#include "ui/Tabs.h"
#include "entities/FriendInfo.h"

namespace {

using ui::friends::ChatPanel;
using ui::friends::FriendWindow;

// Friend 2002 "rival" is online (the scripted second player, who answers private lines), 2003
// "ghost" offline and banned; one application waits.
class FriendWindowTest : public support::ServiceSceneFixture {
protected:
    // Together with the applications row, the two friends make the three rows the tests start
    // from.
    std::string startState() const override {
        return R"({"friends": [{"uid": 2002, "nickname": "rival", "state": 1, "level": 9},
                               {"uid": 2003, "nickname": "ghost", "state": 0, "ban": 1}],
                   "applies": [{"uid": 3001, "nickname": "newbie", "level": 3}],
                   "second_player": {"uid": 2002, "nickname": "rival"}})";
    }
    void SetUp() override {
        support::ServiceSceneFixture::SetUp();
        // The second argument is the uid of a player to open with; 0 means nobody.
        window = FriendWindow::open(ui::friends::FRIEND_TAB_FRIENDS, 0);
        ASSERT_NE(window, nullptr);
        panel = window->getChatPanel();
    }

    FriendWindow* window = nullptr;
    // Belongs to the window opened in SetUp. A test that closes that window takes the panel of its
    // new window instead.
    ChatPanel* panel = nullptr;
};

TEST_F(FriendWindowTest, TheFriendsTabListsTheApplicationsRowFirstAndBadgesCountIt) {
    ASSERT_EQ(panel->getRowCount(), 3u);
    // Badge 0 adds waiting applications to unread private lines: 1 at the start, 2 once the line
    // below arrives.
    EXPECT_EQ(window->getBadge(0)->getNumberLabel()->getText(), "1") << "one application, no unread line";
    panel->selectApplications();
    EXPECT_TRUE(panel->isApplicationsSelected());
    EXPECT_TRUE(panel->getChatList()->isShowingApplications());
    EXPECT_FALSE(panel->getInput()->isVisible());

    deliver(R"({"message": "chat", "type": 3, "uid": 2002, "nickname": "rival", "text": "psst"})");
    EXPECT_EQ(window->getBadge(0)->getNumberLabel()->getText(), "2");
}

// Mend: a row's badge was drawn only when the row was filled, so a line that arrived later left
// it at the old count.
TEST_F(FriendWindowTest, ARowsBadgeFollowsTheUnreadLines) {
    // Row 0 is the applications row, so the first friend is at index 1.
    auto* rival = dynamic_cast<ui::friends::FriendItem*>(engine::testing::cellAt(panel->getTable(), 1));
    ASSERT_NE(rival, nullptr);
    ASSERT_EQ(rival->getUid(), 2002u);
    EXPECT_FALSE(rival->getBadge()->isVisible());
    deliver(R"({"message": "chat", "type": 3, "uid": 2002, "nickname": "rival", "text": "psst"})");
    // Checked through the pointer taken before the delivery, so the row already on display must
    // change and not just a newly filled one.
    EXPECT_TRUE(rival->getBadge()->isVisible());
    EXPECT_EQ(rival->getBadge()->getNumberLabel()->getText(), "1");
}

// Mend: a stranger writing first while the private chats were shown got no row.
TEST_F(FriendWindowTest, AFirstLineOnThePrivateTabAddsItsWritersRow) {
    window->selectTab(ui::friends::FRIEND_TAB_PRIVATE);
    const std::size_t before = panel->getRowCount();
    deliver(R"({"message": "chat", "type": 3, "uid": 4004, "nickname": "stranger", "text": "hello"})");
    EXPECT_EQ(panel->getRowCount(), before + 1);
}

TEST_F(FriendWindowTest, APrivateLineWithABraceGoesOutEscapedAndShowsPlain) {
    panel->setSelect(2002);
    ASSERT_NE(panel->selectedFriend(), nullptr);
    EXPECT_TRUE(panel->getBanButton()->isVisible());
    EXPECT_FALSE(panel->getUnbanButton()->isVisible());
    EXPECT_FALSE(panel->getSendButton()->isEnabled()) << "nothing typed";
    panel->getInput()->setText("a{b");
    panel->editBoxEditingDidEnd(panel->getInput());
    ASSERT_TRUE(panel->getSendButton()->isEnabled());
    // The private body is the channel byte 03, the receiver's uid, then name and text, each behind
    // a two-byte little-endian length. The typed "a{b" goes out as 61 2f 7b 62: a slash is put
    // before the brace, which makes the length 4 and not 3.
    support::expectGoldenRequests(server, {
        {"send to rival", [&] { panel->getSendButton()->activate(nullptr); }, 1000,
         "03 d2070000 0500 726976616c 0400 612f7b62"},
        {"ban", [&] { panel->getBanButton()->activate(nullptr); }, 1012, "d2070000"},
    });
    EXPECT_EQ(panel->getInput()->getText(), "");
    // The stored line must be the typed one without the slash. The search takes any position
    // because the second player may have answered by then.
    const std::vector<entities::ChatInfo*>* lines = dal::gFriends->getChats(entities::CHAT_PRIVATE, 2002);
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(std::any_of(lines->begin(), lines->end(), [](const entities::ChatInfo* line) { return line->message == "a{b"; }))
        << "kept as typed";
}

TEST_F(FriendWindowTest, AnOfflineOrBannedFriendCannotBeWrittenTo) {
    // Friend 2003 is both offline and banned in the start state, so the two conditions are covered
    // together.
    panel->setSelect(2003);
    ASSERT_NE(panel->selectedFriend(), nullptr);
    EXPECT_TRUE(panel->getUnbanButton()->isVisible());
    panel->getInput()->setText("hello");
    panel->editBoxEditingDidEnd(panel->getInput());
    EXPECT_FALSE(panel->getSendButton()->isEnabled());
}

TEST_F(FriendWindowTest, AFriendRemovedByTheServerDropsTheSelection) {
    panel->setSelect(2002);
    ASSERT_EQ(panel->getSelectedUid(), 2002u);
    deliver(R"({"message": "friend_update", "removed": [2002]})");
    EXPECT_EQ(panel->getSelectedUid(), 0u);
    EXPECT_EQ(panel->selectedFriend(), nullptr);
    // The applications row and the other friend remain.
    EXPECT_EQ(panel->getRowCount(), 2u);
}

}  // namespace

namespace {

// Recent partners are counted whole: a burst of private senders grows the list past 255.
TEST_F(FriendWindowTest, RowsPerTabAreCountedWhole) {
    // The upper bound is left out: addPartners(9000, 9300) appends 300 players, 9000 to 9299.
    auto addPartners = [](std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t uid = from; uid < to; ++uid) {
            auto* one = new entities::FriendInfo;
            one->publicInfo.uid = uid;
            dal::gFriends->recentChatPlayers.push_back(one);
        }
    };
    addPartners(9000, 9300);
    // Switching to the tab is what trims the list to 20. The later onFriendsUpdate only counts
    // again, so 20 kept and 300 added give 320 rows.
    window->getTabs()->setSelectTab(ui::friends::FRIEND_TAB_PRIVATE);
    EXPECT_EQ(panel->getRowCount(), 20u) << "the private tab keeps the newest 20";
    addPartners(9300, 9600);
    // The partners were pushed straight into the list without a server message, so the panel has
    // to be told.
    panel->onFriendsUpdate();
    // A count kept in eight bits would wrap here and give 320 - 256 = 64.
    EXPECT_EQ(panel->getRowCount(), 320u);

    window->getTabs()->setSelectTab(ui::friends::FRIEND_TAB_WORLD);
    // A world player entry with uid 0 is an empty slot and gets no row, so the size of the
    // container is not the number to expect.
    const std::size_t filled = static_cast<std::size_t>(std::count_if(
        dal::gFriends->worldPlayers.begin(), dal::gFriends->worldPlayers.end(),
        [](const entities::FriendInfo* one) { return one->publicInfo.uid != 0; }));
    EXPECT_EQ(panel->getRowCount(), filled);
    deliver(R"({"message": "world_player", "uid": 7007, "nickname": "wanderer"})");
    EXPECT_EQ(panel->getRowCount(), filled + 1);
}

TEST_F(FriendWindowTest, OpeningWithAStrangerMakesHimARecentPartnerAndSelectsNothingOnTheFriendsTab) {
    // Makes 7007 known as a world player before the window is opened with his uid.
    deliver(R"({"message": "world_player", "uid": 7007, "nickname": "wanderer"})");
    window->closeWindow(false);
    FriendWindow* other = FriendWindow::open(ui::friends::FRIEND_TAB_FRIENDS, 7007);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(dal::gFriends->recentChatPlayers.front()->publicInfo.uid, 7007u);
    EXPECT_EQ(other->getChatPanel()->getSelectedUid(), 0u);
}

}  // namespace

namespace {

// Collects the texts in the order of the container's children, which puts the newest line first.
// Rows that are not chat lines are skipped.
std::vector<std::string> shownLines(ChatPanel* panel) {
    std::vector<std::string> lines;
    for (engine::Node* row : panel->getChatList()->getScrollView()->getContainer()->getChildren()) {
        if (auto* line = dynamic_cast<ui::friends::ChatItem*>(row)) lines.push_back(line->shownText());
    }
    return lines;
}

TEST_F(FriendWindowTest, FromHisCardToAPrivateExchangeAndTheBadges) {
    // A world line from the friend, sent so that he can be picked on the world tab. It must not
    // show up in the private chat, where exactly two lines are expected later.
    deliver(R"({"message": "chat", "type": 1, "uid": 2002, "nickname": "rival", "text": "anyone?"})");
    window->getTabs()->setSelectTab(ui::friends::FRIEND_TAB_WORLD);
    panel->setSelect(2002);
    panel->showInfo(true);
    ASSERT_TRUE(panel->getCard()->isVisible());
    // The card's message button has to switch to the private tab and keep the same player
    // selected.
    panel->getCard()->getMessageButton()->activate(nullptr);
    EXPECT_EQ(window->getSelectedTab(), ui::friends::FRIEND_TAB_PRIVATE);
    ASSERT_EQ(panel->getSelectedUid(), 2002u);

    panel->getInput()->setText("hi {you}");
    panel->editBoxEditingDidEnd(panel->getInput());
    panel->getSendButton()->activate(nullptr);
    // Waits for the second player's scripted answer; the player's own line alone would leave the
    // count at 1.
    ASSERT_TRUE(server.runUntil([&] { return shownLines(panel).size() == 2; }));
    const std::string sep = std::string(GameUtils::getLocalizedString("colon")) + " ";
    const std::string self = dal::gCharacter->selfInfo.nickname;
    EXPECT_EQ(shownLines(panel), (std::vector<std::string>{"[rival]" + sep + "re: hi {you}", "[" + self + "]" + sep + "hi {you}"}))
        << "newest at the bottom: rows stack upward from the newest";
    EXPECT_FALSE(window->getBadge(1)->isVisible()) << "read while shown";

    // Leaving the private tab first is what makes the next private line count as unread.
    window->getTabs()->setSelectTab(ui::friends::FRIEND_TAB_WORLD);
    deliver(R"({"message": "chat", "type": 3, "uid": 2002, "nickname": "rival", "text": "still there?"})");
    EXPECT_EQ(window->getBadge(1)->getNumberLabel()->getText(), "1");
    EXPECT_EQ(window->getBadge(0)->getNumberLabel()->getText(), "2") << "his line and the application";
}

}  // namespace

namespace {

TEST_F(FriendWindowTest, LeavingTheGuildOnItsTabGoesBackToTheWorldAndHidesIt) {
    window->closeWindow(false);
    // Set before opening, because the guild tab is available only to a player who has a guild.
    dal::gCharacter->selfInfo.guildId = 5;
    FriendWindow* guildWindow = FriendWindow::open(ui::friends::FRIEND_TAB_GUILD, 0);
    ASSERT_NE(guildWindow, nullptr);
    ASSERT_TRUE(guildWindow->getTabs()->getTabByIndex(ui::friends::FRIEND_TAB_GUILD)->isVisible());
    EXPECT_EQ(guildWindow->getChatPanel()->getTab(), ui::friends::FRIEND_TAB_GUILD);
    // Guild id 0 means no guild. The event is fired by hand, and the open window must react to it
    // at once without being opened again.
    dal::gCharacter->guildIdEvent.trigger(0);
    EXPECT_EQ(guildWindow->getSelectedTab(), ui::friends::FRIEND_TAB_WORLD);
    EXPECT_EQ(guildWindow->getChatPanel()->getTab(), ui::friends::FRIEND_TAB_WORLD);
    EXPECT_FALSE(guildWindow->getTabs()->getTabByIndex(ui::friends::FRIEND_TAB_GUILD)->isVisible());
}

}  // namespace

namespace {

TEST_F(FriendWindowTest, TheGuildTabAskedForWithoutAGuildOpensTheWorldTab) {
    window->closeWindow(false);
    // With no guild the requested tab is replaced while opening, and window and panel must agree
    // on the world tab.
    dal::gCharacter->selfInfo.guildId = 0;
    FriendWindow* other = FriendWindow::open(ui::friends::FRIEND_TAB_GUILD, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getSelectedTab(), ui::friends::FRIEND_TAB_WORLD);
    EXPECT_EQ(other->getChatPanel()->getTab(), ui::friends::FRIEND_TAB_WORLD);
}

}  // namespace

namespace {

// By touches only: the friends tab, his row, a typed line, the send button.
TEST_F(FriendWindowTest, APrivateLineByTouches) {
    window->closeWindow(false);
    FriendWindow* touched = FriendWindow::open(ui::friends::FRIEND_TAB_WORLD, 0);
    ASSERT_NE(touched, nullptr);
    server.runFrames(2);
    engine::testing::TouchInput::tapNode(touched->getTabs()->getTabByIndex(ui::friends::FRIEND_TAB_FRIENDS));
    ChatPanel* shown = touched->getChatPanel();
    ASSERT_EQ(shown->getTab(), ui::friends::FRIEND_TAB_FRIENDS);
    engine::TableCell* rivalRow = shown->getTable()->visibleCellAt(1);
    ASSERT_NE(rivalRow, nullptr);
    engine::testing::TouchInput::tapNode(rivalRow);
    ASSERT_EQ(shown->getSelectedUid(), 2002u);
    engine::testing::TouchInput::tapNode(shown->getInput());
    ASSERT_TRUE(shown->getInput()->isEditing());
    // Typing and finishing go through the edit box itself, so the send button is enabled by the
    // box's own callback and not by a direct call as in the other tests.
    shown->getInput()->typeText("see you");
    shown->getInput()->finishEditing(false);
    ASSERT_TRUE(shown->getSendButton()->isEnabled());
    support::expectGoldenRequests(server, {
        {"send by touch", [&] { engine::testing::TouchInput::tapNode(shown->getSendButton()); }, 1000,
         "03 d2070000 0500 726976616c 0700 73656520796f75"},
    });
}

}  // namespace

namespace {

// Returns null when no application is listed. Callers use the result directly, so one must be
// waiting and the applications row must be selected.
ui::friends::ApplyItem* firstApplication(ChatPanel* panel) {
    for (engine::Node* row : panel->getChatList()->getScrollView()->getContainer()->getChildren()) {
        if (auto* apply = dynamic_cast<ui::friends::ApplyItem*>(row)) return apply;
    }
    return nullptr;
}

TEST_F(FriendWindowTest, EveryRequestOfTheWindowMatchesItsBytes) {
    // Types as a player would from the panel's point of view: the text first, then the end of
    // editing that updates the send button.
    auto type = [&](const std::string& text) {
        panel->getInput()->setText(text);
        panel->editBoxEditingDidEnd(panel->getInput());
    };
    // Order matters here: rejecting uses up the one application from the start state. The bodies
    // are uids in little-endian order, d3070000 for 2003 and b90b0000 for 3001.
    support::expectGoldenRequests(server, {
        {"a second window asks for recommendations only: the history once per login",
         [&] { FriendWindow::open(ui::friends::FRIEND_TAB_WORLD, 0); }, 1020, ""},
        {"unban", [&] {
             panel->setSelect(2003);
             panel->getUnbanButton()->activate(nullptr);
         }, 1013, "d3070000"},
        {"reject", [&] {
             panel->selectApplications();
             firstApplication(panel)->getRejectButton()->activate(nullptr);
         }, 1019, "b90b0000"},
    });
    // Brings in a new application so that the pass below has a row to act on; its body ba0b0000 is
    // 3002.
    deliver(R"({"message": "apply_update", "applies": [{"uid": 3002, "nickname": "second"}]})");
    support::expectGoldenRequests(server, {
        {"pass", [&] {
             panel->selectApplications();
             firstApplication(panel)->getPassButton()->activate(nullptr);
         }, 1018, "ba0b0000"},
        {"world line", [&] {
             // A world line names no receiver: after channel byte 01 come just the length 9 and
             // the text.
             window->getTabs()->setSelectTab(ui::friends::FRIEND_TAB_WORLD);
             type("hello all");
             panel->getSendButton()->activate(nullptr);
         }, 1000, "01 0900 68656c6c6f20616c6c"},
    });
}

TEST_F(FriendWindowTest, AGuildLineGoesOnTheGuildChannel) {
    window->closeWindow(false);
    dal::gCharacter->selfInfo.guildId = 5;
    FriendWindow* guildWindow = FriendWindow::open(ui::friends::FRIEND_TAB_GUILD, 0);
    ChatPanel* guildPanel = guildWindow->getChatPanel();
    guildPanel->getInput()->setText("rally");
    guildPanel->editBoxEditingDidEnd(guildPanel->getInput());
    support::expectGoldenRequests(server, {
        {"guild line", [&] { guildPanel->getSendButton()->activate(nullptr); }, 1000, "04 0500 72616c6c79"},
    });
}

}  // namespace

namespace {

TEST_F(FriendWindowTest, OpeningOnTheGuildTabWithAMemberOpensHisPrivateChat) {
    window->closeWindow(false);
    dal::gCharacter->selfInfo.guildId = 5;
    // The member is known from the guild list and is not a friend, so the nickname checked at the
    // end has to come from there.
    deliver(R"({"message": "guild_members", "members": [{"uid": 6006, "nickname": "owl", "level": 12}]})");
    // Unlike opening on the friends tab with a stranger, this moves to the private tab and selects
    // the player.
    FriendWindow* fromGuild = FriendWindow::open(ui::friends::FRIEND_TAB_GUILD, 6006);
    ASSERT_NE(fromGuild, nullptr);
    EXPECT_EQ(fromGuild->getSelectedTab(), ui::friends::FRIEND_TAB_PRIVATE);
    EXPECT_EQ(fromGuild->getChatPanel()->getSelectedUid(), 6006u);
    ASSERT_NE(fromGuild->getChatPanel()->selectedFriend(), nullptr);
    EXPECT_EQ(fromGuild->getChatPanel()->selectedFriend()->publicInfo.nickname, "owl");
}

}  // namespace
