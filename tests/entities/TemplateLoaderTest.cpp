/*
 * Checks how the whole table set is loaded: which tables stop the parse when they are absent or
 * unreadable, which ones cost only their own data, and how long the loaded store lives. A test
 * prepares files in a TableSet, parses them and reads the outcome through the global gTemplate and
 * the captured log. Two lists of cases drive the failure tests, one for mandatory and one for
 * optional tables. A store is parsed once, so files have to be changed before the parse, and a new
 * attempt needs a new store.
 */
#include "entities/TemplateLoader.h"

#include <gtest/gtest.h>

#include "engine/Files.h"

#include <string>
#include <vector>

#include "LogLines.h"
#include "support/TableSet.h"

using entities::TemplateLoader;
using entities::gTemplate;
using entitiestest::loggedInOrder;
using support::TableSet;

namespace {

// A table whose loss ends the parse, with the log lines expected in this order.
struct MandatoryCase {
    const char* file;
    std::vector<std::string> lines;  // the reader's own line (if any), then parse's
};

// The same lines are expected whether the file is absent or is not XML, so "can not find" also
// appears for a file that exists. The chapter display rules are read within the story step and
// therefore end in the story line. The guild line has no exclamation mark, unlike the other lines
// of parse; the texts have to follow the loader's wording.
const std::vector<MandatoryCase> kMandatory = {
    {"tpl/level.xml", {"parse level template fail!"}},
    {"tpl/buildings.xml", {"parse building template fail!"}},
    {"tpl/technologies.xml", {"parse technology template fail!"}},
    {"tpl/item.xml", {"parse item template fail!"}},
    {"tpl/monster.xml", {"parse monster template fail!"}},
    {"tpl/map.xml", {"parse map template fail!"}},
    {"tpl/story.xml", {"can not find tpl/story.xml", "parse story template fail!"}},
    {"config/chapterDisplayRules.xml", {"can not find chapterDisplayRules.xml", "parse story template fail!"}},
    {"tpl/quest.xml", {"parse quest template fail!"}},
    {"tpl/army.xml", {"parse army template fail!"}},
    {"config/spellCommandSet.xml", {"parse spell command template fail!"}},
    {"config/skill.xml", {"can not find skill.xml", "parse skill template fail!"}},
    {"tpl/spell.xml", {"can not find tpl/spell.xml", "parse spell template fail!"}},
    {"tpl/make_rule.xml", {"can not find tpl/make_rule.xml", "parse workshop template fail!"}},
    {"config/drama.xml", {"parse drama template fail!"}},
    {"config/mazeReward.xml", {"parse mazeReward template fail!"}},
    {"tpl/horoscope_level.xml", {"can not find tpl/horoscope_level.xml", "parse horoscopelevel template fail!"}},
    {"tpl/horoscope.xml", {"can not find tpl/horoscope.xml", "parse horoscope template fail!"}},
    {"tpl/maze_market.xml", {"can not find tpl/maze_market.xml", "parse mazeshop template fail!"}},
    {"tpl/arena_market.xml", {"can not find tpl/arena_market.xml", "parse rankshop template fail!"}},
    {"tpl/guild.xml", {"can not find tpl/guild.xml", "parse guild template fail"}},
    {"tpl/actives.xml", {"parse active template fail!"}},
    {"tpl/weekly_drops.xml", {"parse sign template fail!"}},
    {"tpl/level_gift.xml", {"parse level gift template fail!"}},
    {"tpl/vip.xml", {"parse vip template fail!"}},
    {"tpl/stone_signet.xml", {"parse stamp template fail!"}},
};

// A table that may fail without ending the parse. The check is a plain function pointer, so the
// lambdas in the list cannot capture anything and get the store as their argument.
struct OptionalCase {
    const char* file;
    const char* line;
    bool (*tableEmpty)(const TemplateLoader&);
};

// Where one file fills two containers, as with the daily tasks and the natures, the check covers
// both, so a half-read table does not pass.
const std::vector<OptionalCase> kOptional = {
    {"tpl/daily_active_quest.xml", "parse dailyactive template fail!",
     [](const TemplateLoader& t) { return t.dailyActives().empty() && t.dailyRewards().empty(); }},
    {"tpl/nature.xml", "parse natures template fail!",
     [](const TemplateLoader& t) { return t.natures().empty() && t.natureLevels().empty(); }},
    {"tpl/score_advance.xml", "parse scoreadvance template fail!",
     [](const TemplateLoader& t) { return t.scoreAdvances().empty(); }},
    {"tpl/mystery_market.xml", "parse mysteryshop template fail!",
     [](const TemplateLoader& t) { return t.mysteryShop().empty(); }},
    {"tpl/fbshare.xml", "parse fbshare template fail!", [](const TemplateLoader& t) { return t.fbShares().empty(); }},
    {"tpl/misc.xml", "parse misc template fail!", [](const TemplateLoader& t) { return t.miscValues().empty(); }},
};

// Every table read after the last mandatory step: empty when a mandatory step failed.
bool laterTablesEmpty(const TemplateLoader& t) {
    // The stamp levels come from tpl/stone_signet.xml, the last mandatory table. They belong in
    // this list because they are empty even when that very step is the one that fails.
    return t.stampLevels().empty() && t.dailyActives().empty() && t.natures().empty() &&
           t.scoreAdvances().empty() && t.mysteryShop().empty() && t.fbShares().empty() && t.miscValues().empty();
}

}  // namespace

TEST(TemplateLoader, SampleSetParsesWithoutFailures) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    // The failure lines of the steps share the word "fail", so one search covers them without
    // naming a table.
    for (const std::string& line : engine::logcapture::lines()) {
        EXPECT_EQ(line.find("fail"), std::string::npos) << line;
        EXPECT_EQ(line.find("missing attribute"), std::string::npos) << line;
    }
    // A true result is not enough, since an optional table can fail and the parse still succeeds.
    // Looking up a record or a count table by table shows that the data really arrived.
    const TemplateLoader& t = *gTemplate;
    EXPECT_EQ(t.levelExp().size(), 10u);
    EXPECT_NE(t.findBuildingTpl(entities::BuildingType(1), 2), nullptr);
    EXPECT_NE(t.findTechnologyTpl(entities::TechnologyType(2), 1), nullptr);
    EXPECT_NE(t.findItemTpl(1001), nullptr);
    EXPECT_NE(t.findQuest(3), nullptr);
    EXPECT_NE(t.findHoroscopeLevel(entities::HoroscopeQualityType(2), 2), nullptr);
    EXPECT_NE(t.findGuildLevelTpl(601), nullptr);
    EXPECT_NE(t.findVipLevel(2), nullptr);
    EXPECT_NE(t.getStampTplByLel(4), nullptr);
    EXPECT_NE(t.findRankLevelTpl(3), nullptr);
    EXPECT_NE(t.findNatureTpl(21), nullptr);
    EXPECT_NE(t.findMysteryShopItemTpl(2003), nullptr);
    EXPECT_NE(t.findFbShare(15), nullptr);
    EXPECT_EQ(t.miscValues().size(), 3u);
    EXPECT_EQ(t.actives().size(), 8u);
    EXPECT_EQ(t.signDrops().size(), 7u);
    EXPECT_EQ(t.signDropsSecond().size(), 7u);
    EXPECT_EQ(t.levelGifts().size(), 6u);
    EXPECT_EQ(t.dailyActives().size(), 2u);
    EXPECT_EQ(t.scoreAdvances().size(), 4u);
}

// The table file either missing or replaced by one that is not XML.
void spoil(TableSet& set, const char* file, bool broken) {
    if (broken) {
        // The file is present but its content cannot be parsed, which takes the reader down a
        // different path than a file that cannot be opened.
        set.writeFixture(file, "broken.xml");
    } else {
        set.remove(file);
    }
}

// Runs the 26 cases twice, once per kind of damage. Each run gets its own TableSet, so only one
// file is bad at a time and the log lines can be tied to it.
TEST(TemplateLoader, MandatoryTableMissingOrBrokenStopsTheParse) {
    for (const bool broken : {false, true}) {
        for (const MandatoryCase& c : kMandatory) {
            SCOPED_TRACE(std::string(c.file) + (broken ? " broken" : " missing"));
            TableSet set;
            spoil(set, c.file, broken);
            EXPECT_FALSE(set.parse());
            EXPECT_TRUE(loggedInOrder(c.lines));
            // A failed parse does not remove the store: gTemplate can still be read and holds what
            // came before the failing step.
            EXPECT_TRUE(laterTablesEmpty(*gTemplate));
        }
    }
}

// Fixes the order of the steps around the guild table: items and ranks are read before it, actives
// and VIP levels after it. A failure undoes nothing, so a caller that gets false is left with a
// partly filled store.
TEST(TemplateLoader, ReadsBeforeTheFailureStayInTheStore) {
    TableSet set;
    set.remove("tpl/guild.xml");
    EXPECT_FALSE(set.parse());
    EXPECT_NE(gTemplate->findItemTpl(1001), nullptr);
    EXPECT_FALSE(gTemplate->rankLevels().empty());
    EXPECT_TRUE(gTemplate->guildLevels().empty());
    EXPECT_TRUE(gTemplate->actives().empty());
    EXPECT_TRUE(gTemplate->vipLevels().empty());
}

TEST(TemplateLoader, OptionalTableFailureIsLoggedAndTheParseGoesOn) {
    for (const bool broken : {false, true}) {
        for (const OptionalCase& c : kOptional) {
            SCOPED_TRACE(std::string(c.file) + (broken ? " broken" : " missing"));
            TableSet set;
            spoil(set, c.file, broken);
            EXPECT_TRUE(set.parse());
            EXPECT_TRUE(entitiestest::logged(c.line));
            EXPECT_TRUE(c.tableEmpty(*gTemplate));
            // The stamp levels close the mandatory part, so finding them filled shows that the
            // optional failure did not cut that part short.
            EXPECT_FALSE(gTemplate->stampLevels().empty());
        }
    }
}

// The rank table fits neither list. Its reader reports the absent file but counts as successful,
// so parse adds no failure line of its own and goes on.
TEST(TemplateLoader, MissingRankTableLeavesRanksEmptyButSucceeds) {
    TableSet set;
    set.remove("tpl/rank.xml");
    EXPECT_TRUE(set.parse());
    EXPECT_TRUE(entitiestest::logged("can not find tpl/rank.xml"));
    EXPECT_FALSE(entitiestest::logged("parse ranklevel template fail!"));
    for (uint16_t level : {0, 1, 2, 3}) {
        EXPECT_EQ(gTemplate->findRankLevelTpl(level), nullptr);
    }
    // The share table is read after the mandatory steps, so its data proves that the parse ran on
    // to the late tables.
    EXPECT_FALSE(gTemplate->fbShares().empty());
}

TEST(TemplateLoader, DownloadedCopyInTheSearchPathWins) {
    TableSet set;
    TableSet downloaded;
    // This second set supplies just the rank table in the search path. The other tables still come
    // from the resource root, so a download may replace single files.
    downloaded.write("tpl/rank.xml", R"(<r><level name="Downloaded" need_exp="1">1</level></r>)");
    // A store that has been parsed does not read its files again, so any earlier one has to go
    // before the paths are changed.
    entities::TemplateLoader::destroyInstance();
    engine::Files::getInstance()->setResourceRoot(set.root().string());
    engine::Files::getInstance()->setSearchPaths({downloaded.root().string() + "/"});
    ASSERT_TRUE(TemplateLoader::getInstance()->parse());
    ASSERT_NE(gTemplate->findRankLevelTpl(1), nullptr);
    EXPECT_EQ(gTemplate->findRankLevelTpl(1)->name, "Downloaded");
    // The file access object is shared by the whole process; a search path left in place would
    // also redirect the tables of later tests.
    engine::Files::getInstance()->setSearchPaths({});
}

TEST(TemplateLoader, ParseRunsOncePerStore) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    // Both containers are plain lists, where reading the files twice would show as doubled
    // entries: the 8 actives of the sample set would become 16. A keyed table drops repeated keys
    // and would hide it.
    const size_t actives = gTemplate->actives().size();
    const size_t market = gTemplate->horoscopeMarket().size();
    // The repeated call reports success without reading anything, so callers need not remember
    // whether the store is loaded.
    EXPECT_TRUE(gTemplate->parse());
    EXPECT_EQ(gTemplate->actives().size(), actives);
    EXPECT_EQ(gTemplate->horoscopeMarket().size(), market);
}

TEST(TemplateLoader, DestroyInstanceFreesTheStoreAndANewOneStartsEmpty) {
    TableSet set;
    ASSERT_TRUE(set.parse());
    // Sets gTemplate back to null. Records and references taken from the old store are invalid
    // from here on.
    TemplateLoader::destroyInstance();
    EXPECT_EQ(gTemplate, nullptr);
    TemplateLoader::destroyInstance();  // no store: nothing happens
    // Creates the store on demand and publishes it in gTemplate, but reads no files: lookups find
    // nothing until parse() is called.
    TemplateLoader* fresh = TemplateLoader::getInstance();
    EXPECT_EQ(fresh, gTemplate);
    EXPECT_EQ(fresh->findItemTpl(1001), nullptr);
    EXPECT_TRUE(fresh->levelExp().empty());
    EXPECT_EQ(TemplateLoader::getInstance(), fresh);
}

TEST(TemplateLoader, MissingRequiredTextReadsEmptyWithOneLogLine) {
    TableSet set;
    // The row leaves out "name" and gives an empty bounty_title. The quest is kept with an empty
    // name, and the log line names the attribute, the element and the line within the file.
    const TemplateLoader& t = support::parsedWith(
        set, "tpl/quest.xml",
        R"(<q><quest quest_id="7" description="d" type="1" cond_type="1" bounty_title="" /></q>)");
    ASSERT_NE(t.findQuest(7), nullptr);
    EXPECT_EQ(t.findQuest(7)->name, "");
    EXPECT_TRUE(entitiestest::logged("missing attribute name in <quest> at line 1"));
}

TEST(TemplateLoader, FirstRecordOfAKeyWins) {
    TableSet set;
    // The key of a rank is the text of its element and not an attribute. The second row repeats
    // key 2 and is dropped, and "x" is no number, so that row gets no entry either; one record is
    // left of three.
    const TemplateLoader& t = support::parsedWith(set, "tpl/rank.xml",
                                                       R"(<r><level name="First" need_exp="1">2</level>
                                                          <level name="Second" need_exp="2">2</level>
                                                          <level name="NoNumber" need_exp="3">x</level></r>)");
    ASSERT_NE(t.findRankLevelTpl(2), nullptr);
    EXPECT_EQ(t.findRankLevelTpl(2)->name, "First");
    EXPECT_EQ(t.rankLevels().size(), 1u);
}
