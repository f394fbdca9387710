/*
 * Checks the guild battle's fight history: the window's table, its caching between openings and
 * the text of a single row. The window asks for its rows with opcode 1761 and shows those already
 * stored until the answer comes. The cell tests need no window, since ranks with kind 4 stores
 * rows and StoryCell reads them by index.
 */
#include "ui/guild/story/HistoryWindow.h"

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "shared/Retainer.h"
#include "ui/guild/story/StoryCell.h"
#include "ui/guild/story/StoryFixture.h"

namespace {

using ui::guild::story::HistoryWindow;
using ui::guild::story::StoryCell;

class HistoryWindowTest : public storytest::StoryFixture {
protected:
    HistoryWindow* openHistory() {
        HistoryWindow* window = HistoryWindow::open();
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The win flag travels as the quoted text true or false, not as a JSON boolean. The player,
    // uid 1001, is always the first fighter, and the opponent is from guild 8.
    static std::string row(bool win, const std::string& nickname, const std::string& opponent, const std::string& guild) {
        return R"({"win": ")" + std::string(win ? "true" : "false") + R"(", "uid": 1001, "nickname": ")" + nickname +
               R"(", "fight_guild": 8, "fight_guildname": ")" + guild + R"(", "fight_nickname": ")" + opponent +
               R"(", "fight_uid": 9})";
    }
};

TEST_F(HistoryWindowTest, EmptyAtFirstThenTheServersRowsAndCachedOnTheNextOpening) {
    HistoryWindow* window = openHistory();
    const shared::Retainer keep(window);
    EXPECT_TRUE(window->getTableView()->visibleIndices().empty());
    EXPECT_EQ(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows(), std::vector<ui::BaseWindow*>{window});
    deliver("");
    ASSERT_EQ(window->getTableView()->visibleIndices().size(), 1u) << "the sample's one fight";
    window->closeWindow(false);
    EXPECT_TRUE(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().empty());
    HistoryWindow* again = openHistory();
    EXPECT_EQ(again->getTableView()->visibleIndices().size(), 1u) << "cached, before any answer";
    // The empty delivery above already took the first opening's request, so this one belongs to
    // the second: cached rows don't save the fetch.
    EXPECT_EQ(sentOpcodes(), std::vector<int>{1761});
}

TEST_F(HistoryWindowTest, RowsSayWhoWonAgainstWhom) {
    ranks(4, 0, row(true, "hero", "Bob", "Elk") + "," + row(false, "hero", "Cid", "Owls"));
    const struct {
        unsigned index;
        const char* icon;
        std::string text;
    } cases[] = {{0, "ui/guild/story/success.png", "hero beat Bob of Elk"}, {1, "ui/guild/story/fail.png", "hero lost to Cid of Owls"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        StoryCell* cell = StoryCell::create(c.index);
        EXPECT_EQ(cell->getContentLabel()->getText(), c.text);
        EXPECT_NE(engine::testing::findSprite(cell, c.icon), nullptr);
    }
    StoryCell* cell = StoryCell::create(0);
    // Only indices 0 and 1 exist, so 5 must leave the old text in place.
    cell->updateCell(5);
    EXPECT_EQ(cell->getContentLabel()->getText(), "hero beat Bob of Elk") << "a missing row leaves the cell";
}

TEST_F(HistoryWindowTest, LongNamesAreCutAtCharacterBoundaries) {
    const std::string wide(60, 'x');
    std::string accents;
    // Each é takes two bytes, so a cut at a bare byte limit could split one.
    for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";  // é
    ranks(4, 0, row(true, wide, accents, "Elk"));
    const std::string text = StoryCell::create(0)->getContentLabel()->getText();
    EXPECT_LE(text.size(), StoryCell::kContentBytes);
    EXPECT_EQ(text.substr(0, wide.size() + 6), wide + " beat ");
    EXPECT_NE(static_cast<unsigned char>(text.back()), 0xC3u) << "no half character at the end";
    // The 60 letters and the 6 bytes of " beat " take 66 bytes. What follows must be whole
    // two-byte characters, so an odd rest would mean a split one.
    EXPECT_EQ((text.size() - wide.size() - 6) % 2, 0u);
}

}  // namespace
