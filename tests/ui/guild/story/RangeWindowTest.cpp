/*
 * Checks the guild battle's ranking window: its tabs and rows, the state button, the inspire
 * button and the windows it leads to. Opcode 1761 fetches a ranking and carries the stamp of the
 * stored rows and the kind; opcode 1757 signs the player up. Stored rows are shown at once and
 * replaced when the answer arrives. Clicks and row touches are passed straight to the window's
 * handlers, and pushed state messages change a window that is already open.
 */
#include "ui/guild/story/RangeWindow.h"

#include <string>

#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/bag/player/PlayerWindow.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/story/HistoryWindow.h"
#include "ui/guild/story/InspireTip.h"
#include "ui/guild/story/PlayerCell.h"
#include "ui/guild/story/StoryFixture.h"
#include "ui/guild/story/StoryStart.h"

namespace {

using ui::guild::story::PlayerCell;
using ui::guild::story::RangeWindow;

// On the wire these kinds are 1 for guilds, 2 for personal and 3 for all members; 4 is the
// history, which has no tab here.
constexpr entities::GuildStoryRankType kGuilds = entities::GUILD_STORY_RANK_GUILD;
constexpr entities::GuildStoryRankType kPersonal = entities::GUILD_STORY_RANK_PERSONAL;
constexpr entities::GuildStoryRankType kAll = entities::GUILD_STORY_RANK_ALL;

// count rows of the personal ranking; the player (uid 1001) at ownPlace.
std::string personalRows(unsigned count, unsigned ownPlace) {
    std::string text;
    // An ownPlace of 0 matches no row, which leaves the player out of the ranking. Keep count at
    // 20 or below, since the kills are 20 minus the place in unsigned arithmetic and would wrap
    // beyond that.
    for (unsigned place = 1; place <= count; ++place) {
        if (!text.empty()) text += ",";
        // Place 4 with another ownPlace gives uid 5004, name P4, VIP level 0 because 4 is even,
        // and 16 kills.
        text += R"({"uid": )" + std::to_string(place == ownPlace ? 1001 : 5000 + place) + R"(, "nickname": "P)" +
                std::to_string(place) + R"(", "profession": 2, "vip_level": )" + std::to_string(place % 2) +
                R"(, "kills": )" + std::to_string(20 - place) + "}";
    }
    return text;
}

class StoryRangeWindowTest : public storytest::StoryFixture {
protected:
    // The empty deliveries let the opening requests be answered and take them off the list, so a
    // later sentOpcodes reports only what the test itself caused.
    RangeWindow* openWindow() {
        RangeWindow* window = RangeWindow::open();
        EXPECT_NE(window, nullptr);
        deliver("");
        deliver("");
        return window;
    }
    static std::string text(ui::Scale9Button* button) { return button->getLabel()->getText(); }
};

TEST_F(StoryRangeWindowTest, TheStateButtonFollowsTheStateAndTheSignUp) {
    joinAs(0);
    // The flag says whether the player has signed up, and it matters in state 2, where it changes
    // the text and turns the button off. Inspiring is possible only in state 2. State 9 is unknown
    // and falls back to the battlefield text with the button off. State 4 with flag 1 is absent
    // because it closes the window, as the last test shows.
    const struct {
        int state, flag;
        const char* key;
        bool enabled, inspire;
    } cases[] = {{1, 0, "guild.story.state.battlefield", true, false},
                 {5, 0, "guild.story.state.battlefield", true, false},
                 {2, 0, "guild.story.state.signup", true, true},
                 {2, 1, "guild.story.state.signuped", false, true},
                 {3, 1, "guild.story.state.ready", false, false},
                 {4, 0, "guild.story.go", false, false},
                 {9, 0, "guild.story.state.battlefield", false, false}};
    // Opened once before the loop, so each row also proves that a pushed state redraws an open
    // window.
    RangeWindow* window = openWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        state(c.state, c.flag);
        EXPECT_EQ(text(window->getStateButton()), localized(c.key));
        EXPECT_EQ(window->getStateButton()->isEnabled(), c.enabled);
        EXPECT_EQ(window->getInspireButton()->isEnabled(), c.inspire);
    }
}

TEST_F(StoryRangeWindowTest, OnlyTheLeadersSeeTheInspireButtonAndItOpensThePopupAlone) {
    const struct {
        int duty;
        bool visible;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duty);
        joinAs(c.duty);
        RangeWindow* window = openWindow();
        const shared::Retainer keep(window);
        EXPECT_EQ(window->getInspireButton()->isVisible(), c.visible);
        // The window is detached and not closed, because closeWindow would open the guild window
        // as well.
        window->removeFromParent();
    }
    // Without an own entry there is no duty to read, and the button must stay hidden. The click
    // below calls the handler directly, so the popup opens even so.
    dal::gGuild->members.clear();
    RangeWindow* window = openWindow();
    EXPECT_FALSE(window->getInspireButton()->isVisible()) << "no own entry";
    window->onMenuClick(window->getInspireButton());
    EXPECT_NE(first<ui::guild::story::InspireTip>(), nullptr);
    EXPECT_TRUE(sentOpcodes().empty()) << "the inspire button fetches nothing";
}

// The level limit is inclusive: 32 only gets a toast, 33 sends the sign-up. The window fetches the
// ranking after the click in both cases, so opcode 1761 alone doesn't mean that the sign-up went
// out.
TEST_F(StoryRangeWindowTest, SignUpNeedsLevelThirtyThreeAndTheCodesToast) {
    joinAs(3);
    state(2);
    RangeWindow* window = openWindow();
    dal::gCharacter->selfInfo.level = 32;
    window->onMenuClick(window->getStateButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.story.signup.level")});
    EXPECT_EQ(sentOpcodes(), std::vector<int>{1761}) << "only the fetch after the click";
    dal::gCharacter->selfInfo.level = 33;
    window->onMenuClick(window->getStateButton());
    // The sign-up has an empty body. The fetch carries stamp 4 as 04000000, taken from the answer
    // to the opening request, followed by kind 01.
    EXPECT_EQ(sentRequests(), (std::vector<std::string>{"1757 ", "1761 0400000001"})) << "the sign-up, then the fetch";

    // Codes 0 and 1 both leave the player signed up, the second with a different toast. Code 6
    // stands for one without a toast.
    const struct {
        int code;
        const char* toast;
        bool signedUp;
    } codes[] = {{2, "guild.story.signup.exit", false},       {3, "guild.story.signup.not.level", false},
                 {4, "guild.story.signup.not.enough", false}, {5, "guild.story.signup.arrears", false},
                 {6, nullptr, false},                         {0, "guild.story.signup.success", true},
                 {1, "guild.story.signup.finish", true}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        ui::TipText::clearShownRecord();
        // Reset in each round, because the rows for codes 0 and 1 set it and it would otherwise
        // carry over.
        dal::gGuild->signedUp = false;
        deliver(R"({"message": "guild_story_signup_result", "result": )" + std::to_string(c.code) + "}");
        EXPECT_EQ(toasts(), c.toast ? std::vector<std::string>{localized(c.toast)} : std::vector<std::string>{});
        EXPECT_EQ(text(window->getStateButton()),
                  localized(c.signedUp ? "guild.story.state.signuped" : "guild.story.state.signup"));
        EXPECT_EQ(window->getStateButton()->isEnabled(), !c.signedUp);
    }
}

TEST_F(StoryRangeWindowTest, RankingsAskWithTheirStampsByteForByte) {
    joinAs(3);
    RangeWindow* window = openWindow();
    // Four different bytes make the byte order visible: 0x0A0B0C0D goes out as 0D 0C 0B 0A, and
    // the kind follows as one byte. Each kind keeps its own stamp, so the all-members tab still
    // sends 0.
    ranks(2, 0x0A0B0C0D, personalRows(2, 0));
    support::expectGoldenRequests(server, {
        {"personal tab", [&] { window->onMenuClick(window->getTab(kPersonal)); }, 1761, "0D0C0B0A 02"},
        {"all-members tab, never fetched", [&] { window->onMenuClick(window->getTab(kAll)); }, 1761, "00000000 03"},
    });
    // Has the answers to the two fetches handled before the next pair is recorded.
    deliver("");
    support::expectGoldenRequests(server, {
        {"guild tab after the sample's stamp 4", [&] { window->onMenuClick(window->getTab(kGuilds)); }, 1761, "04000000 01"},
        {"history", [&] { dal::gGuild->guildStoryRankFetch(entities::GUILD_STORY_RANK_HISTORY); }, 1761, "00000000 04"},
    });
    deliver("");
}

TEST_F(StoryRangeWindowTest, CachedRowsShowAtOnceThenTheServersAndTheOwnPosition) {
    joinAs(3);
    RangeWindow* window = openWindow();
    EXPECT_EQ(window->getKind(), kGuilds);
    EXPECT_EQ(window->getOwnPositionLabel()->getText(), "1") << "the sample's guild row is the own guild";
    EXPECT_EQ(window->getHeader(1)->getText(), localized("guild.name"));
    EXPECT_EQ(window->getHeader(3)->getText(), localized("guild.build"));
    // Five stored rows with the player fourth differ clearly from the server's single row, so the
    // checks can tell the cached display from the answered one.
    ranks(2, 9, personalRows(5, 4));
    window->onMenuClick(window->getTab(kPersonal));
    EXPECT_EQ(window->getTableView()->visibleIndices().size(), 5u) << "the cached rows, before any answer";
    EXPECT_EQ(window->getOwnPositionLabel()->getText(), "4");
    // The tab being shown is disabled, so a player can't ask for the same ranking again by tapping
    // it.
    EXPECT_FALSE(window->getTab(kPersonal)->isEnabled());
    EXPECT_TRUE(window->getTab(kGuilds)->isEnabled());
    EXPECT_EQ(window->getHeader(2)->getText(), localized("guild.player.profession"));
    EXPECT_EQ(window->getHeader(3)->getText(), localized("guild.story.kills"));
    deliver("");
    EXPECT_EQ(window->getTableView()->visibleIndices().size(), 1u) << "the server's one row replaced them";
    // The server's row is not the player's, so the place gives way to the text for an unranked
    // player while the caption stays.
    EXPECT_EQ(window->getOwnPositionLabel()->getText(), localized("range_not_exist"));
    EXPECT_TRUE(window->getOwnPositionCaption()->isVisible());
    window->onMenuClick(window->getTab(kAll));
    EXPECT_EQ(window->getHeader(2)->getText(), localized("guild.name"));
}

TEST_F(StoryRangeWindowTest, RowsShowMedalsThenDigitsAndKeepWhatTheyShowedForAMissingRow) {
    joinAs(3);
    RangeWindow* window = openWindow();
    ranks(2, 9, personalRows(5, 0));
    ranks(3, 9, R"({"guild_id": 8, "guild_name": "Elk", "uid": 77, "nickname": "Bob", "vip_level": 0, "kills": 3})");
    // Indices 0 to 2 show a medal picture named after the index and no digits; from index 3 on it
    // is the other way round.
    for (unsigned index = 0; index < 3; ++index) {
        PlayerCell* cell = PlayerCell::create(kPersonal, index);
        ASSERT_NE(cell->getMedal(), nullptr);
        EXPECT_NE(engine::testing::findSprite(cell, "ui/range/" + std::to_string(index) + "ST.png"), nullptr);
        EXPECT_EQ(cell->getPlace(), nullptr);
    }
    // Index 3 is place 4 of personalRows: 20 - 4 = 16 kills, an even place and so no VIP icon, and
    // uid 5004.
    PlayerCell* cell = PlayerCell::create(kPersonal, 3);
    ASSERT_NE(cell->getPlace(), nullptr);
    EXPECT_EQ(cell->getPlace()->getText(), "4");
    EXPECT_EQ(cell->getMedal(), nullptr);
    EXPECT_EQ(cell->getNameLabel()->getText(), "P4");
    EXPECT_EQ(cell->getKills()->getText(), "16");
    EXPECT_TRUE(cell->getKillsIcon()->isVisible());
    EXPECT_TRUE(cell->getProfessionLabel()->isVisible());
    EXPECT_FALSE(cell->getVipIcon()->isVisible()) << "VIP level 0";
    EXPECT_EQ(cell->getUid(), 5004u);

    // The table reuses cells, so one cell is moved through other kinds and positions. Parts of the
    // former row that don't belong to the new one must go or be hidden, such as the digits and the
    // profession.
    cell->updataCell(kAll, 0);
    EXPECT_NE(cell->getMedal(), nullptr) << "reused at a medal position: the digits go";
    EXPECT_EQ(cell->getPlace(), nullptr);
    EXPECT_EQ(cell->getNameLabel()->getText(), "Bob");
    EXPECT_EQ(cell->getSecondLabel()->getText(), "Elk");
    EXPECT_FALSE(cell->getProfessionLabel()->isVisible());
    EXPECT_EQ(cell->getUid(), 77u);

    // Only one all-members row exists, so index 7 has no data. The name stays as it was, but the
    // place still follows the index and becomes 8.
    cell->updataCell(kAll, 7);
    EXPECT_EQ(cell->getNameLabel()->getText(), "Bob") << "a missing row keeps what the row showed";
    EXPECT_EQ(cell->getPlace()->getText(), "8");

    // A guild row uses the same labels for other values, here level 2 and 500 for the build, and
    // it hides the kills.
    cell->updataCell(kGuilds, 0);
    EXPECT_EQ(cell->getNameLabel()->getText(), "Owls");
    EXPECT_EQ(cell->getSecondLabel()->getText(), "2");
    EXPECT_EQ(cell->getThirdLabel()->getText(), "500");
    EXPECT_FALSE(cell->getKills()->isVisible());
    EXPECT_EQ(cell->getGuildId(), 7u);
    // Neither call has an expectation after it; they only have to run without harm on a cell
    // outside a table.
    cell->selectCell();
    cell->unSelectCell();
    (void)window;
}

TEST_F(StoryRangeWindowTest, ARowOpensTheGuildDetailOrThePlayer) {
    joinAs(3);
    RangeWindow* window = openWindow();
    // Cells are made by hand and handed to the touch handler, which picks the target by the cell's
    // kind: a guild row opens the guild detail, a personal row the player window.
    window->cellTouched(window->getTableView(), PlayerCell::create(kGuilds, 0));
    EXPECT_NE(first<ui::guild::DetailWindow>(), nullptr);
    ranks(2, 9, personalRows(2, 0));
    window->cellTouched(window->getTableView(), PlayerCell::create(kPersonal, 1));
    // The player window is looked for only after the answer to the touch has been handled.
    deliver("");
    EXPECT_NE(first<ui::bag::player::PlayerWindow>(), nullptr);
}

// State 1 makes the state button open the history. Two fetches with the same opcode follow, the
// history's own and then the one this window sends after a click.
TEST_F(StoryRangeWindowTest, TheBattlefieldOpensTheHistoryAndClosingReturnsToTheGuild) {
    joinAs(3);
    state(1);
    RangeWindow* window = openWindow();
    const shared::Retainer keep(window);
    window->onMenuClick(window->getStateButton());
    EXPECT_NE(first<ui::guild::story::HistoryWindow>(), nullptr);
    EXPECT_EQ(sentOpcodes(), (std::vector<int>{1761, 1761})) << "the history's fetch, then the shown kind's";
    // An ordinary close goes back to the guild window, unlike the start of the battle in the next
    // test.
    window->closeWindow(false);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_NE(first<ui::guild::GuildInfoWindow>(), nullptr);
}

TEST_F(StoryRangeWindowTest, TheStartedBattleSwapsTheRankingForTheStartWindow) {
    joinAs(3);
    RangeWindow* window = RangeWindow::open();
    // The window leaves its parent below, and the retainer keeps it valid for the getParent check.
    const shared::Retainer keep(window);
    deliver("");
    // State 4 alone means that the battle runs; only flag 1 brings this player in. Both are sent
    // in turn, so the swap can be pinned on the flag.
    state(4, 0);
    EXPECT_NE(window->getParent(), nullptr) << "running but not started for the player";
    state(4, 1);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_NE(first<ui::guild::story::StoryStart>(), nullptr);
    EXPECT_EQ(first<ui::guild::GuildInfoWindow>(), nullptr) << "no guild window while the battle runs";
}

}  // namespace
