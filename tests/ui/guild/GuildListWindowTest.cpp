/*
 * Covers the windows of a player without a guild: the list with its search and invitations, the
 * rows, the detail window and the creation of a guild. The mode runs through all of them: 0 is the
 * ranking, 1 the invitations and own applications, 2 the search result, and it decides both where
 * a guild is looked up and which buttons it gets. Tests deliver these lists as packets and write
 * the player's level, gold and guild straight into dal::gCharacter to reach the limits. Requests
 * are compared by opcode and payload bytes.
 */
#include "ui/guild/GuildListWindow.h"

#include <string>

#include "dal/Character.h"
#include "dal/Range.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "shared/Retainer.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/guild/CreateGuildWindow.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildFixture.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildItemCell.h"
#include "ui/guild/GuildListTable.h"
#include "ui/guild/GuildWindow.h"

namespace {

using ui::guild::CreateGuildWindow;
using ui::guild::DetailWindow;
using ui::guild::GuildItemCell;
using ui::guild::GuildListWindow;

// A guild ranking of `count` guilds, guild 7 at `place` (none at 0).
std::string ranking(unsigned count, unsigned place) {
    // Places count from 1, so a place of 0 never matches and guild 7 is left out. ranking(3, 2)
    // lists the ids 101, 7 and 103. The build value falls with the place, which keeps the order
    // consistent with a ranking.
    std::string text;
    for (unsigned at = 1; at <= count; ++at) {
        const unsigned id = at == place ? 7 : 100 + at;
        if (!text.empty()) text += ",";
        text += R"({"id": )" + std::to_string(id) + R"(, "name": "G)" + std::to_string(id) + R"(", "level": 2, "member_count": 5,
                  "build": )" + std::to_string(10000 - at) + R"(, "placard": "notice )" + std::to_string(id) + "\"}";
    }
    return text;
}

class GuildListWindowTest : public guildtest::GuildFixture {
protected:
    void rank(unsigned count, unsigned place) {
        // Each call sends a higher stamp than the one before, so two rankings in one test never
        // carry the same one.
        deliver(R"({"message": "range_rows", "type": 3, "stamp": )" + std::to_string(++stamp) + R"(, "rows": [)" +
                ranking(count, place) + "]}");
    }
    GuildListWindow* openList() {
        GuildListWindow* window = GuildListWindow::open();
        EXPECT_NE(window, nullptr);
        deliver("");
        return window;
    }
    // A level 2 guild with 9 members. What applied means depends on the mode in which the row is
    // shown, so the parameter is simply called relation.
    static entities::GuildItem row(std::uint32_t id, std::int32_t relation) {
        entities::GuildItem item;
        item.guildId = id;
        item.name = "Elk";
        item.level = 2;
        item.memberCount = 9;
        item.applied = relation;
        return item;
    }
    unsigned stamp = 100;
};

TEST_F(GuildListWindowTest, WithoutAGuildTheEntryOpensTheListAtAnyLevel) {
    // The character has guild id 0 by default, and the guild id alone decides between list and
    // home; the level plays no part. The list is closed after each round so that the count stays
    // at one.
    for (std::uint16_t level : {1, 30}) {
        dal::gCharacter->selfInfo.level = level;
        ui::guild::GuildWindow::open();
        EXPECT_EQ(open<GuildListWindow>().size(), 1u) << level;
        EXPECT_TRUE(open<ui::guild::GuildInfoWindow>().empty());
        first<GuildListWindow>()->closeWindow(false);
    }
    dal::gCharacter->selfInfo.guildId = 7;
    ui::guild::GuildWindow::open();
    EXPECT_EQ(open<ui::guild::GuildInfoWindow>().size(), 1u);
}

TEST_F(GuildListWindowTest, TheListRefusesCreationAtLevelTwentyFive) {
    GuildListWindow* window = openList();
    // At the create button of the list 25 is still too low and 26 is the first level that passes.
    // The check in CreateGuildWindow::refusal is a separate one and lets 25 through.
    dal::gCharacter->selfInfo.level = 25;
    window->onMenuClick(window->getCreateButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.create.not.level")});
    EXPECT_TRUE(open<CreateGuildWindow>().empty());
    dal::gCharacter->selfInfo.level = 26;
    window->onMenuClick(window->getCreateButton());
    EXPECT_EQ(open<CreateGuildWindow>().size(), 1u);
}

TEST_F(GuildListWindowTest, CreationChecksComeInOrder) {
    const std::string levelText = GameUtils::formatLocalized("upgrade_require_level", "u", 25u);
    const struct {
        std::string name;
        std::uint32_t gold;
        std::uint16_t level;
        std::string toast;
    } cases[] = {
        {"", 0, 1, localized("guild.create.name.empty")},
        {"Owl", 0, 1, localized("guild.create.name.illegal")},
        {"Owls", 499999, 1, localized("gold_not_enough")},
        {"\xC3\xA9\xC3\xA9", 499999, 1, localized("gold_not_enough")},
        {"Owls", 500000, 24, levelText},
        {"Owls", 500000, 25, ""},
    };
    // Makes sure that the text was really found; if the key itself came back, the level case would
    // compare one missing text with another.
    ASSERT_NE(levelText, "upgrade_require_level");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.gold) + " " + std::to_string(c.level));
        dal::gCharacter->wallet.gold = c.gold;
        dal::gCharacter->selfInfo.level = c.level;
        EXPECT_EQ(CreateGuildWindow::refusal(c.name), c.toast);
    }
}

TEST_F(GuildListWindowTest, TheCreationWindowMarksWhatIsMissingAndSendsTheName) {
    // One below each limit, so both needs are marked red and the button is off. At exactly 25 and
    // 500000 the button is on.
    dal::gCharacter->selfInfo.level = 24;
    dal::gCharacter->wallet.gold = 499999;
    CreateGuildWindow* low = CreateGuildWindow::open();
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->getLevelNeed()->getText(), "30");
    EXPECT_EQ(low->getLevelNeed()->getColor(), (engine::Rgb{255, 0, 0}));
    EXPECT_EQ(low->getGoldNeed()->getColor(), (engine::Rgb{255, 0, 0}));
    EXPECT_FALSE(low->getCreateButton()->isEnabled());
    low->closeWindow(false);

    dal::gCharacter->selfInfo.level = 25;
    dal::gCharacter->wallet.gold = 500000;
    CreateGuildWindow* window = CreateGuildWindow::open();
    EXPECT_EQ(window->getGoldNeed()->getColor(), (engine::Rgb{255, 255, 255}));
    EXPECT_TRUE(window->getCreateButton()->isEnabled());
    window->getNameBox()->setText("Owls");
    // The name is sent as a two-byte length, low byte first, followed by its bytes: 0400 for 4,
    // then "Owls".
    support::expectGoldenRequests(server, {{"create", [&] { window->onCreateClick(nullptr); }, 1702, "0400 4F776C73"}});
}

TEST_F(GuildListWindowTest, CreationResultsToastByCode) {
    resetClock();
    // Two hours ahead. Code 5 shows the time until the player may join again, and the expected
    // text is made by the same formatter from the same moment.
    dal::gGuild->rejoinTime = Now + 7200;
    const struct {
        int code;
        std::string toast;
        bool closes;
    } cases[] = {
        {1, localized("guild.create.not.level"), false},
        {2, localized("gold_not_enough"), false},
        {3, localized("guild.create.exist"), false},
        {4, localized("guild.create.name.illegal"), false},
        {5, ui::guild::GuildUtils::sharedGuildUtils()->quitTimeFormat(Now + 7200), false},
        {6, localized("guild.create.named.exist"), false},
        {9, localized("guild.tips.duty.fail"), false},
        {0, localized("guild.create.success"), true},
    };
    dal::gCharacter->selfInfo.level = 30;
    CreateGuildWindow* window = CreateGuildWindow::open();
    // Success takes the window out of the scene, and its parent is read after that.
    const shared::Retainer keep(window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ui::TipText::clearShownRecord();
        // The result is handed over directly, so no request or name is needed to reach each code.
        window->onCreate(static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(window->getParent() == nullptr, c.closes);
    }
}

TEST_F(GuildListWindowTest, ApplyResultsToastByCode) {
    resetClock();
    dal::gGuild->rejoinTime = Now + 600;
    // The open list is what answers the results with toasts; the test needs nothing else from it.
    GuildListWindow* window = openList();
    const struct {
        int code;
        std::vector<std::string> toasts;
    } cases[] = {{0, {localized("guild.apply.success")}},
                 {1, {localized("guild.apply.peoples.full")}},
                 {2, {ui::guild::GuildUtils::sharedGuildUtils()->quitTimeFormat(Now + 600)}},
                 {3, {localized("guild.dissolve")}},
                 {7, {}}};
    for (const auto& c : cases) {
        ui::TipText::clearShownRecord();
        deliver(R"({"message": "guild_apply_result", "result": )" + std::to_string(c.code) + "}");
        EXPECT_EQ(toasts(), c.toasts) << c.code;
    }
    (void)window;
}

TEST_F(GuildListWindowTest, RowButtonsFollowTheModeAndTheRelation) {
    const struct {
        std::uint8_t mode;
        std::int32_t relation;
        bool apply, cancel, accept, refuse;
    } cases[] = {{0, 0, true, false, false, false}, {0, 1, false, true, false, false},
                 {2, 0, true, false, false, false}, {2, 1, false, true, false, false},
                 {1, 1, false, false, true, true},  {1, 0, false, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.relation));
        const entities::GuildItem item = row(9, c.relation);
        GuildItemCell* cell = GuildItemCell::create(&item, c.mode);
        EXPECT_EQ(cell->getApplyButton()->isVisible(), c.apply);
        EXPECT_EQ(cell->getCancelButton()->isVisible(), c.cancel);
        EXPECT_EQ(cell->getAcceptButton()->isVisible(), c.accept);
        EXPECT_EQ(cell->getRefuseButton()->isVisible(), c.refuse);
        EXPECT_EQ(cell->getMembersLabel()->getText(), "9/30") << "the level-2 hall holds 30";
    }
    entities::GuildItem beyond = row(9, 0);
    // The table has no hall of level 9, so no capacity is known and the label falls back to "0/0".
    beyond.level = 9;
    EXPECT_EQ(GuildItemCell::create(&beyond, 0)->getMembersLabel()->getText(), "0/0");
}

TEST_F(GuildListWindowTest, RowButtonsSendTheirRequests) {
    // The two low bytes differ so that the byte order shows: 0x0102 goes out as 02010000, four
    // bytes with the lowest first.
    const entities::GuildItem item = row(0x0102, 1);
    GuildItemCell* cell = GuildItemCell::create(&item, 1);
    const shared::Retainer keep(cell);
    // Buttons are activated directly, so apply and cancel send their requests even though this row
    // shows only accept and refuse. Those two share one opcode, and the last byte tells them
    // apart: 00 accepts, 01 refuses.
    support::expectGoldenRequests(server, {
        {"apply", [&] { cell->getApplyButton()->activate(nullptr); }, 1700, "02010000"},
        {"cancel", [&] { cell->getCancelButton()->activate(nullptr); }, 1709, "02010000"},
        {"accept", [&] { cell->getAcceptButton()->activate(nullptr); }, 1707, "02010000 00"},
        {"refuse", [&] { cell->getRefuseButton()->activate(nullptr); }, 1707, "02010000 01"},
    });
}

TEST_F(GuildListWindowTest, SearchInvitationsAndRankingSwitchTheTable) {
    GuildListWindow* window = openList();
    EXPECT_EQ(window->getMode(), 0);
    // An empty search only shows a toast. With "ow" the request goes out, and the table changes to
    // mode 2.
    window->onMenuClick(window->getSearchButton());
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.search.txt")});
    window->getSearchBox()->setText("ow");
    support::expectGoldenRequests(server, {{"search", [&] { window->onMenuClick(window->getSearchButton()); }, 1704, "0200 6F77"}});
    deliver("");
    EXPECT_EQ(window->getTable()->getMode(), 2);
    EXPECT_EQ(ui::guild::GuildListTable::rowCount(2), 1u);

    // One invitation with flag 1 and one application with flag 0.
    deliver(R"({"message": "guild_invite_list", "guilds": [{"id": 8, "flag": 1}, {"id": 9, "flag": 0}]})");
    EXPECT_EQ(window->getBadgeLabel()->getText(), "2") << "invitations and applications together";
    // Leaving the search for another table also empties the search box.
    window->onMenuClick(window->getInvitationsButton());
    EXPECT_EQ(window->getTable()->getMode(), 1);
    EXPECT_EQ(window->getSearchBox()->getText(), "");
    window->onMenuClick(window->getAllButton());
    EXPECT_EQ(window->getTable()->getMode(), 0);
}

TEST_F(GuildListWindowTest, JoiningOpensTheHomeAndClosesTheList) {
    GuildListWindow* window = openList();
    const shared::Retainer keep(window);
    // The guild id arrives with the character packet, not as an answer to a click, so the list has
    // to react to it while it is open.
    deliver(R"({"message": "character", "level": 30, "guild_id": 7})");
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(open<ui::guild::GuildInfoWindow>().size(), 1u);
    EXPECT_TRUE(dal::gGuild->reopenList) << "the home holds the flag";
}

TEST_F(GuildListWindowTest, TheDetailOfEachModeAndItsApplyButton) {
    // One list for each mode, and each detail below is found in the list of its own mode.
    rank(3, 2);
    deliver(R"({"message": "guild_invite_list", "guilds": [{"id": 8, "name": "Inv", "flag": 1}, {"id": 9, "name": "App", "flag": 0}]})");
    deliver(R"({"message": "guild_search_result", "guilds": [{"id": 11, "name": "Found", "notice": "x"}]})");
    const struct {
        std::uint32_t id;
        std::uint8_t mode;
        std::uint16_t level;
        std::string name;
        // Level 14 is too low to apply, while 30 is enough. In mode 1 only the inviting guild can
        // be joined from here; guild 9 has already been applied to, so its button stays off.
        bool apply;
    } cases[] = {{7, 0, 30, "G7", true}, {7, 0, 14, "G7", false}, {8, 1, 30, "Inv", true}, {9, 1, 30, "App", false},
                 {11, 2, 30, "Found", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        dal::gCharacter->selfInfo.level = c.level;
        DetailWindow* detail = DetailWindow::open(c.id, c.mode);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getNameLabel()->getText(), c.name);
        EXPECT_EQ(detail->getApplyButton()->isEnabled(), c.apply);
        detail->closeWindow(false);
    }
    DetailWindow* detail = DetailWindow::open(7, 0);
    EXPECT_EQ(detail->getPlaceLabel()->getText(), "2");
    EXPECT_EQ(detail->getNoticeLabel()->getText(), "    notice 7");
    detail->closeWindow(false);
    ui::TipText::clearShownRecord();
    // Guild 99 is not in the search result. The window still opens, but empty and with a toast, so
    // callers get a pointer and not null.
    DetailWindow* missing = DetailWindow::open(99, 2);
    EXPECT_EQ(toasts(), std::vector<std::string>{localized("guild.not.enough")});
    EXPECT_EQ(missing->getNameLabel()->getText(), "");
    EXPECT_FALSE(missing->getApplyButton()->isEnabled()) << "mend: no guild, nothing to apply to";
}

TEST_F(GuildListWindowTest, AGuildOutsideTheRankingIsFilledByTheSearchById) {
    rank(3, 0);
    DetailWindow* detail = nullptr;
    // Opening the window is itself the action that must send the request, so it happens inside the
    // step. The pointer is declared outside because the checks after it need the same window.
    support::expectGoldenRequests(server, {{"search by id", [&] {
                                                detail = DetailWindow::open(0x4D, 0);
                                                EXPECT_FALSE(detail->getApplyButton()->isEnabled())
                                                    << "mend: off while the search is on its way";
                                            }, 1717, "4D000000"}});
    // The name stays empty until the reply of the test server fills it in. The guild is found by
    // then but still has no place in the ranking.
    ASSERT_TRUE(server.runUntil([&] { return detail->getNameLabel()->getText() == "Owls"; }));
    EXPECT_EQ(detail->getPlaceLabel()->getText(), localized("range_not_exist"));
    support::expectGoldenRequests(server, {{"apply closes the window", [&] { detail->getApplyButton()->activate(nullptr); },
                                            1700, "4D000000"}});
    EXPECT_TRUE(open<DetailWindow>().empty());
}

TEST_F(GuildListWindowTest, RankingPlaceNinetyNineShowsAndAHundredIsUnranked) {
    // Both rankings hold 120 guilds, so guild 7 is listed each time; the limit lies in the text
    // for the place, not in the length of the list.
    rank(120, 99);
    EXPECT_EQ(DetailWindow::placeText(7), "99");
    rank(120, 100);
    EXPECT_EQ(DetailWindow::placeText(7), localized("range_not_exist"));
}

}  // namespace
