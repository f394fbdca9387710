/*
 * Feeds guild_story packets to the guild data and checks what the chronicle window shows for them.
 * A packet fills dal::gGuild->guildStories; StoryCell then turns a row index into a kind label, a
 * colour and a text, so cells are built here directly, without the table. The window is watched
 * through cellCount and reloadCount.
 */
#include "ui/guild/StoryWindow.h"

#include <string>

#include "engine/Label.h"
#include "engine/TableView.h"
#include "ui/guild/GuildFixture.h"
#include "ui/TextCut.h"
#include "ui/guild/StoryCell.h"

namespace {

using ui::guild::StoryCell;
using ui::guild::StoryWindow;

class GuildStoryWindowTest : public guildtest::GuildFixture {};

TEST_F(GuildStoryWindowTest, KindsColoursAndTextsNewestFirst) {
    StoryWindow* window = StoryWindow::open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cellCount(window->getTableView()), 0u) << "an empty chronicle";
    // Time decides the order, not id or arrival: 500, 400, 300, 200, 100, 50 puts id 5 at index 0
    // and id 6, though sent last, at index 5.
    deliver(R"({"message": "guild_story", "stories": [
        {"id": 1, "kind": 1, "text1": "Ann", "text2": "Bob", "time": 100},
        {"id": 2, "kind": 2, "text1": "Ann", "text2": "Cy", "time": 200},
        {"id": 3, "kind": 3, "value32": 800, "time": 300},
        {"id": 4, "kind": 4, "text1": "Ann", "text2": "Bob", "time": 400},
        {"id": 5, "kind": 5, "value8": 3, "value32": 4, "time": 500},
        {"id": 6, "kind": 9, "time": 50}]})");
    ASSERT_EQ(window->cellCount(window->getTableView()), 6u);
    // Kind 9 has no name or text, yet its row is kept, with empty labels in white.
    const struct {
        unsigned index;
        const char* kind;
        engine::Rgb colour;
        std::string content;
    } cases[] = {
        {0, "GUILD_EVENT_UPGRADE", {255, 255, 0}, GameUtils::formatLocalized("guild.apply.altar.upgrade", "u", 4u)},
        {1, "GUILD_EVENT_CHANGE", {255, 255, 0}, GameUtils::formatLocalized("guild.apply.trans", "ss", "Ann", "Bob")},
        {2, "GUILD_EVENT_MAINTENANCE", {0, 255, 0}, GameUtils::formatLocalized("guild.apply.sub", "u", 800u)},
        {3, "GUILD_EVENT_FIRE", {255, 0, 0}, GameUtils::formatLocalized("guild.apply.remove", "ss", "Ann", "Cy")},
        {4, "GUILD_EVENT_JOIN", {0, 255, 0}, GameUtils::formatLocalized("guild.apply.join", "ss", "Ann", "Bob")},
        {5, nullptr, {255, 255, 255}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        StoryCell* cell = StoryCell::create(c.index);
        EXPECT_EQ(cell->getKindLabel()->getText(), c.kind ? localized(c.kind) : "");
        EXPECT_EQ(cell->getKindLabel()->getColor(), c.colour);
        EXPECT_EQ(cell->getContentLabel()->getText(), c.content);
    }
    // A literal check: the table above would still match if cell and test took the same wrong text
    // from the format.
    EXPECT_EQ(cases[0].content, "Altar rose to level 4");
}

TEST_F(GuildStoryWindowTest, NamesAreNeverFormatsAndLongTextsEndOnWholeCharacters) {
    // The second name has 60 + 6 + 60 = 126 bytes, with two three-byte characters in the middle
    // where a cut may fall.
    deliver(R"({"message": "guild_story", "stories": [{"id": 1, "kind": 1, "text1": "%s%n", "text2": ")" +
            std::string(60, 'a') + "\xE4\xB8\x80\xE4\xB8\x80" + std::string(60, 'b') + R"(", "time": 1}]})");
    const std::string content = StoryCell::getContent(dal::gGuild->guildStories[0].get());
    EXPECT_EQ(content.rfind("%s%n", 0), 0u) << "the name is shown as it is";
    EXPECT_LE(content.size(), StoryCell::kContentBytes);
    // Cutting to the text's own length must change nothing; an incomplete last character would be
    // lost here.
    EXPECT_EQ(ui::TextCut::head(content, content.size()), content) << "no cut character";
}

TEST_F(GuildStoryWindowTest, ANewEventReloadsTheRows) {
    StoryWindow* window = StoryWindow::open();
    const int before = window->getTableView()->reloadCount();
    deliver(R"({"message": "guild_story", "stories": [{"id": 1, "kind": 3, "value32": 5, "time": 9}]})");
    EXPECT_GT(window->getTableView()->reloadCount(), before);
    EXPECT_EQ(ui::guild::GuildUtils::sharedGuildUtils()->registeredWindows().size(), 1u);
}

}  // namespace
