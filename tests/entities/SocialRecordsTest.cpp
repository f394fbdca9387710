// Chat line links, bulletin segments and the down-casts of the map records.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "support/TableSet.h"
#include "entities/ActiveGroupInfo.h"
#include "entities/BulletinInfo.h"
#include "entities/ChatInfo.h"
#include "entities/MapUnitBigPrizeBoxInfo.h"
#include "entities/MapUnitPlayerInfo.h"
#include "entities/MapUnitSilverBoxInfo.h"
#include "entities/QuestTpl.h"
#include "entities/StoryMapInfo.h"

using namespace entities;

namespace {

// A chat line and what its conversion must leave. A null text stands for the sentence with the
// item's name in place of the link. The parts are pairs of kind and text in reading order, with
// kind 0 for plain text and 1 for a player name.
struct ChatCase {
    const char* name;
    const char* message;
    const char* text;
    uint32_t tplid;
    uint64_t uid;
    std::vector<std::pair<uint32_t, std::string>> parts;
};

TEST(ChatInfo, ConvertContent) {
    support::TableSet tables;
    ASSERT_TRUE(tables.parse());
    // The expected name is taken from the loaded table, so the test does not depend on how the
    // sample set words it.
    const std::string ruby = gTemplate->findItemTpl(2001)->name;
    // A player link splits the line into the text before it, the name and the text after it; a
    // link at the very start still gets an empty first part. An item link makes no parts. For an
    // unknown item the tplid 9999 is kept, but the uid stays 0 and the text is untouched. An
    // escaped brace loses its slash, and the nickname link after it is then left as written.
    const ChatCase cases[] = {
        {"item link", "look {zs:2001|123456789012} here", nullptr, 2001, 123456789012ull, {}},
        {"item without template", "look {zs:9999|5} here", "look {zs:9999|5} here", 9999, 0, {}},
        {"item link without uid", "look {zs:2001} here", "look {zs:2001} here", 0, 0, {}},
        {"player link", "hi {nickname:Ann} bye", "hi Ann bye", 0, 0, {{0, "hi "}, {1, "Ann"}, {0, " bye"}}},
        {"escaped brace stops every link", "a/{b} {nickname:Ann}", "a{b} {nickname:Ann}", 0, 0, {}},
        {"only the first link", "{nickname:A}{nickname:B}", "A{nickname:B}", 0, 0, {{0, ""}, {1, "A"}, {0, "{nickname:B}"}}},
        {"unclosed brace", "oops {nickname:Ann", "oops {nickname:Ann", 0, 0, {}},
        {"brace at the very end", "end {", "end {", 0, 0, {}},
        {"close before open", "} {", "} {", 0, 0, {}},
        {"escape at the end", "tail /", "tail /", 0, 0, {}},
    };
    for (const ChatCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChatInfo line;
        line.message = c.message;
        line.convertContent();
        EXPECT_EQ(line.message, c.text == nullptr ? "look " + ruby + " here" : std::string(c.text));
        EXPECT_EQ(line.linkedItemTplid, c.tplid);
        EXPECT_EQ(line.linkedItemUid, c.uid);
        // Has to stop the test on a mismatch, since the loop below indexes both lists with the
        // same counter.
        ASSERT_EQ(line.contents.size(), c.parts.size());
        for (size_t i = 0; i < c.parts.size(); ++i) {
            EXPECT_EQ(line.contents[i]->kind, c.parts[i].first);
            EXPECT_EQ(line.contents[i]->text, c.parts[i].second);
        }
        // The case with two links matters most for the repeat: its message still holds
        // {nickname:B} after the first run, and another pass must add no parts for it.
        EXPECT_TRUE(line.converted);
        line.convertContent();  // a second run changes nothing
        EXPECT_EQ(line.contents.size(), c.parts.size());
    }
}

TEST(ChatInfo, AnItemLinkWithoutLoadedTablesStaysAsItIsAndCreatesNoStore) {
    // Leaves gTemplate null, the state of a program that has not loaded its tables yet.
    TemplateLoader::destroyInstance();
    ChatInfo line;
    line.message = "look {zs:2001|123} here";
    line.convertContent();
    EXPECT_EQ(line.message, "look {zs:2001|123} here");
    EXPECT_EQ(line.linkedItemTplid, 2001u);
    EXPECT_EQ(line.linkedItemUid, 0u);
    // The conversion has to look at gTemplate itself: TemplateLoader::getInstance() would create
    // an empty store as a side effect.
    EXPECT_EQ(gTemplate, nullptr);
}

TEST(BulletinInfo, Segments) {
    // A segment is made from each child of the root whatever its name, here one "s" and one
    // "line". The empty content element gives an empty text and does not drop its segment.
    BulletinInfo two(BulletinType(1), "title",
                     "<b><s><size>20</size><color_r>255</color_r><color_g>0</color_g><color_b>9</color_b>"
                     "<content>Hello</content></s><line><size>12</size><color_r>1</color_r><color_g>2</color_g>"
                     "<color_b>3</color_b><content/></line></b>",
                     "x");
    ASSERT_EQ(two.segments.size(), 2u);
    EXPECT_EQ(two.segments[0].size, 20);
    EXPECT_EQ(two.segments[0].red, 255);
    EXPECT_EQ(two.segments[0].blue, 9);
    EXPECT_EQ(two.segments[0].content, "Hello");
    EXPECT_EQ(two.segments[1].green, 2);
    EXPECT_EQ(two.segments[1].content, "");
    EXPECT_EQ(two.firstText, "title");

    // Absent children leave 0 or an empty text, and the segment is still kept.
    BulletinInfo missing(BulletinType(1), "", "<b><s><size>8</size></s></b>", "");
    ASSERT_EQ(missing.segments.size(), 1u);
    EXPECT_EQ(missing.segments[0].size, 8);
    EXPECT_EQ(missing.segments[0].red, 0);
    EXPECT_EQ(missing.segments[0].content, "");

    for (const char* broken : {"", "<b><s>", "plain text"}) {
        // All three inputs log the same line, so without clearing, the first one would satisfy the
        // check for the others.
        engine::logcapture::clear();
        BulletinInfo bad(BulletinType(2), "", broken, "");
        EXPECT_TRUE(bad.segments.empty()) << broken;
        EXPECT_TRUE(entitiestest::logged("parse BulletinSegment fail")) << broken;
    }
}

TEST(MapRecords, DownCasts) {
    // Records created with new are given up through release() and not delete; each one needs its
    // matching call at the end of its checks.
    auto* silver = new MapUnitSilverBoxInfo();
    EXPECT_EQ(silver->toBox(), silver);
    EXPECT_EQ(silver->toSilverBox(), silver);
    EXPECT_EQ(silver->toBigPrizeBox(), nullptr);
    EXPECT_EQ(silver->toMonster(), nullptr);
    EXPECT_EQ(silver->position, engine::Point(0, 0));
    silver->release();
    auto* big = new MapUnitBigPrizeBoxInfo();
    EXPECT_EQ(big->toBox(), big);
    EXPECT_EQ(big->toSilverBox(), nullptr);
    big->release();
    auto* player = new MapUnitPlayerInfo();
    EXPECT_EQ(player->toPlayer(), player);
    EXPECT_EQ(player->toBox(), nullptr);
    player->release();
    StoryMapInfo story;
    EXPECT_EQ(story.toStory(), &story);
    EXPECT_EQ(story.toMaze(), nullptr);
}

TEST(ActiveGroupInfo, StagesFillTheSlotOfTheirMode) {
    ActiveTpl hero;
    hero.mode = 2;
    ActiveTpl odd;
    odd.mode = 4;
    ActiveGroupInfo group;
    // Slots count from 0 while modes count from 1, so mode 2 fills modes[1]. Mode 4 leaves the
    // first slot empty, yet its stage still sets the minutes to -1 and 10.
    group.AddToGroup({&hero, 0, 30, 2});
    group.AddToGroup({&odd, -1, 10, 1});
    EXPECT_EQ(group.modes[1].tpl, &hero);
    EXPECT_EQ(group.modes[1].runsLeft, 2);
    EXPECT_EQ(group.modes[0].tpl, nullptr);
    EXPECT_EQ(group.minutesHigh, -1);  // the minutes come from the stage added last
    EXPECT_EQ(group.minutesLow, 10);
    // Copying the group copies the pointers and not the templates, so the templates have to
    // outlive both groups. Here they are declared first and therefore destroyed last.
    const ActiveGroupInfo copy = group;
    EXPECT_EQ(copy.modes[1].tpl, &hero);
}

}  // namespace
