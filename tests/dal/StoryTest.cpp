/*
 * Checks the story service: request bytes, progress and run limits, sweep results, the timed event
 * stages and the asset check by level. The fixture logs in a VIP character, attaches a recorder to
 * three events and passes a list callback to the calls that take one. Stage tests deliver a list
 * with a chosen server time, from which the service works out the minutes and the runs left, and
 * genActiveList then joins stages of one name into sorted groups. Expected values rest on the test
 * template tables and on the fixture's fixed Now.
 */
#include "dal/Story.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "MissingModules.h"
#include "SentRequest.h"
#include "entities/QuestTpl.h"
#include "entities/StoryTpl.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"
#include "support/GoldenRequests.h"
#include "support/LogLines.h"
#include "support/ServiceFixture.h"
#include "testing/TestClock.h"

namespace {

using Now = support::ServiceFixture;
using Groups = dal::Story::ActiveList;

// Server times that fall on Thursday 2026-01-01 at these local hours (UTC+8).
constexpr std::int64_t At1030 = Now::Now - 27000;
// 2700 s is 45 minutes, so the fixture's Now falls on 18:00 local time. 27000 s, or 7.5 hours,
// before it is 10:30, and 11400 s, or 3 hours 10 minutes, after it is 21:10.
constexpr std::int64_t At1845 = Now::Now + 2700;
constexpr std::int64_t At2110 = Now::Now + 11400;

struct Raised {
    void onSweep() { names.push_back("sweep"); }
    void onLimits() { names.push_back("limits"); }
    void onChapter(std::uint16_t chapter, entities::StoryModeType mode) {
        names.push_back("chapter:" + std::to_string(chapter) + "/" + std::to_string(mode));
    }
    // Keeps a copy of the list handed to the callback, so it can still be compared after the
    // service's own stages change.
    void onList(const Groups& groups) { lists.push_back(groups); }
    std::vector<std::string> names;
    std::vector<Groups> lists;
};

// A VIP warrior of level 12 (VIP level 2: two more event-stage runs a day); the event-stage
// request is answered with the server's clock at 10:30 local and a record of stage 1.
class StoryTest : public support::ServiceFixture {
protected:
    std::string character() const override {
        return R"({"level": 12, "profession": 1, "vip_level": 2, "vip_seconds": 86400})";
    }
    std::string startState() const override {
        return R"({"active_server_time": )" + std::to_string(At1030) + R"(, "active_records": [{"id": 1, "mode": 1, "used": 4}]})";
    }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        story = dal::gStory;
        ASSERT_NE(story, nullptr);
        story->sweepResultEvent.attach(shared::bind(&Raised::onSweep, &raised));
        story->limitsUpdateEvent.attach(shared::bind(&Raised::onLimits, &raised));
        story->chapterRewardEvent.attach(shared::bind(&Raised::onChapter, &raised));
    }
    // The assets loader is destroyed here so that a module hidden by one test is not still missing
    // in the next.
    void TearDown() override {
        dal::AssetsLoader::destroyInstance();
        support::ServiceFixture::TearDown();
    }
    void activeList(std::int64_t serverTime, const std::string& records = "") {
        deliver(R"({"message": "active_list", "server_time": )" + std::to_string(serverTime) + R"(, "records": [)" +
                records + "]}");
    }
    // Throws when the id is not held, so a wrong id fails the test instead of giving a bad
    // reference. The reference points into story->actives, and a new list replaces those entries,
    // so look the stage up again after a delivery.
    const entities::ActiveInfo& stage(std::uint16_t id) const {
        for (const entities::ActiveInfo& held : story->actives)
            if (held.tpl->activeId == id) return held;
        throw std::out_of_range("no stage");
    }
    shared::function<void(const Groups&)> listCallback() { return shared::bind(&Raised::onList, &raised); }

    dal::Story* story = nullptr;
    Raised raised;
};

using Names = std::vector<std::string>;

// The pointer leads into the given list, so the caller must keep that list in a variable while
// using it. Null means that no group has the name.
const entities::ActiveGroupInfo* group(const Groups& groups, const std::string& name) {
    for (const entities::ActiveGroupInfo& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace

// Ids and counts take two bytes, lowest first, and the flags one byte each: 0x0102 and 0x0304 with
// the first flag set go out as 0201 0403 01 00. The last row sends a request because the server's
// time is not known yet.
TEST_F(StoryTest, RequestsMatchTheirWireLayout) {
    support::expectGoldenRequests(server, {
        {"enter", [&] { story->enter(3); }, 701, "0300"},
        {"buyHellCount", [&] { story->buyHellCount(2); }, 705, "0200"},
        {"sweepStart as the windows send it", [&] { story->sweepStart(2, 5, false, false); }, 710, "0200 0500 00 00"},
        {"sweepStart with the first flag", [&] { story->sweepStart(0x0102, 0x0304, true, false); }, 710, "0201 0403 01 00"},
        {"sweepStart with the second flag", [&] { story->sweepStart(2, 1, false, true); }, 710, "0200 0100 00 01"},
        {"sweepCancel", [&] { story->sweepCancel(); }, 712, ""},
        {"sweepFinish", [&] { story->sweepFinish(); }, 713, ""},
        {"activeEnter", [&] { story->activeEnter(0x0103); }, 1803, "0301"},
        {"fetchActiveList before the server's clock", [&] { story->fetchActiveList(listCallback()); }, 1800, ""},
    });
}

TEST_F(StoryTest, ProgressLimitsAndChaptersAreKept) {
    // Story 99 is not in the templates: it is logged and skipped, and story 3 after it is still
    // read.
    deliver(R"({"message": "story_progress", "stories": [{"id": 1, "grade": 3}, {"id": 99}, {"id": 3, "grade": 1}]})");
    EXPECT_TRUE(support::logged("bad story data"));
    EXPECT_EQ(story->progress, (std::map<std::uint16_t, std::uint8_t>{{1, 3}, {3, 1}}));
    EXPECT_TRUE(story->isStoryPassed(1));
    EXPECT_FALSE(story->isStoryPassed(2));
    // Grade 2 replaces the held 3: the service keeps the last grade sent, not the best one.
    deliver(R"({"message": "story_progress", "stories": [{"id": 1, "grade": 2}]})");
    EXPECT_EQ(story->progress.at(1), 2);
    EXPECT_TRUE(raised.names.empty());

    deliver(R"({"message": "story_limits", "limits": [{"id": 2, "used": 1, "bought": 4}, {"id": 99, "used": 1}]})");
    deliver(R"({"message": "story_chapters", "chapters": [{"id": 4, "value": 1}, {"id": 2, "value": 0}]})");
    deliver(R"({"message": "story_chapter_reward", "chapter": 4, "mode": 3})");
    // The chapter list raised no event of its own; just the limits and the chapter reward did.
    EXPECT_EQ(raised.names, (Names{"limits", "chapter:4/3"}));
    ASSERT_EQ(story->limits.size(), 1u);
    EXPECT_EQ(story->limits.at(2).tpl, entities::gTemplate->findStory(2));
    EXPECT_EQ(story->limits.at(2).bought, 4);
    ASSERT_EQ(story->pickedChapters.size(), 2u);
    EXPECT_EQ(story->pickedChapters[1].chapterId, 2);
    // A new chapter list replaces the two held chapters and is not added to them.
    deliver(R"({"message": "story_chapters", "chapters": [{"id": 7}]})");
    ASSERT_EQ(story->pickedChapters.size(), 1u);
    EXPECT_EQ(story->pickedChapters[0].chapterId, 7);
}

TEST_F(StoryTest, FightCountsByModeAndRunsUsed) {
    const auto& t = *entities::gTemplate;
    EXPECT_EQ(story->queryFightCount(t.findStory(1)), -1);  // normal: no limit
    EXPECT_EQ(story->queryFightCount(t.findStory(2)), 2);   // hero, nothing used yet
    EXPECT_EQ(story->queryFightCount(t.findStory(3)), 1);   // hell
    const struct {
        std::uint16_t story;
        int used;
        int left;
    } cases[] = {{2, 1, 1}, {2, 2, 0}, {2, 9, 0}, {3, 1, 0}, {1, 50, -1}};
    // The runs left are the mode's limit less the runs used, and not below 0: hero has 2, so used
    // 1 leaves 1 and used 9 leaves 0. The 3 bought runs sent each time do not change the result,
    // and a normal story stays at -1 even after 50 runs.
    for (const auto& c : cases) {
        deliver(R"({"message": "story_limits", "limits": [{"id": )" + std::to_string(c.story) + R"(, "used": )" +
                std::to_string(c.used) + R"(, "bought": 3}]})");
        EXPECT_EQ(story->queryFightCount(t.findStory(c.story)), c.left) << c.story << " used " << c.used;
    }
    EXPECT_TRUE(story->isStoryCanPlay(2));  // level 5
    EXPECT_FALSE(story->isStoryCanPlay(99));
    deliver(levelMessage(4));
    EXPECT_FALSE(story->isStoryCanPlay(2));
}

TEST_F(StoryTest, SweepRunsGrowToTheHighestRunAndKeepEarlierOnes) {
    // Run 2 is the only one sent, yet the list grows to two: run n sits at index n - 1, and a
    // blank entry holds the place of run 1.
    deliver(R"({"message": "story_sweep", "story": 2, "count": 5, "seconds": 70000, "runs": [
        {"run": 2, "value": 10, "drops": [{"tplid": 2001, "count": 2}, {"tplid": 9999}]}]})");
    ASSERT_NE(story->sweepResult, nullptr);
    const entities::StorySweepResultInfo& sweep = *story->sweepResult;
    EXPECT_EQ(sweep.storyId, 2);
    EXPECT_EQ(sweep.count, 5);
    // All 32 bits of the seconds left: 70000 s is past the 16-bit range.
    EXPECT_EQ(sweep.endTime, Now + 70000);
    EXPECT_FALSE(sweep.isExpired());
    ASSERT_EQ(sweep.runs.size(), 2u);
    ASSERT_EQ(sweep.runs[1].drops.size(), 1u);  // the unknown template is left out
    EXPECT_EQ(sweep.runs[1].drops[0].count, 2u);
    EXPECT_EQ(sweep.runs[1].drops[0].needProfession, 7);

    // Run 5 extends the list to five and leaves runs 1, 3 and 4 blank. Run 0 has no index, so its
    // drops are skipped. The result object is updated and not replaced, which is why sweep is
    // still valid.
    deliver(R"({"message": "story_sweep", "story": 2, "count": 5, "seconds": 10, "runs": [
        {"run": 5, "value": 20, "drops": [{"tplid": 2003}]}, {"run": 0, "value": 9, "drops": [{"tplid": 2001}]}]})");
    EXPECT_EQ(story->sweepResult, &sweep);
    ASSERT_EQ(sweep.runs.size(), 5u);
    for (std::size_t zeroed : {0, 2, 3}) {
        EXPECT_EQ(sweep.runs[zeroed].run, 0) << zeroed;
        EXPECT_TRUE(sweep.runs[zeroed].drops.empty()) << zeroed;
    }
    EXPECT_EQ(sweep.runs[1].run, 2);
    EXPECT_EQ(sweep.runs[4].run, 5);
    EXPECT_EQ(sweep.runs[4].value, 20u);
    EXPECT_TRUE(support::logged("sweep run 0 is not in the list, its drops are skipped"));
    EXPECT_EQ(raised.names, (Names{"sweep", "sweep"}));

    // A result counts as expired from the very second of its end time.
    engine::testing::TestClock::setWallClock(sweep.endTime);
    EXPECT_TRUE(sweep.isExpired());
    // sweep refers to the result cleared here, so it must not be read from this line on. The
    // second call shows that clearing is allowed when nothing is held.
    story->clearSweepResult();
    EXPECT_EQ(story->sweepResult, nullptr);
    story->clearSweepResult();
}

// Minutes above 0 run until a stage closes, and those below 0 count to its next opening. At 10:30
// noon is 90 minutes off, which gives -90; at 18:45 the close at 20:00 is 75 away. After the
// close, 240 minutes from 20:00 to midnight and 720 to Friday noon give -960.
TEST_F(StoryTest, StageMinutesFollowTheServersClockOnTheLocalCalendar) {
    // "Gold rush" of mode 3 opens 12 to 20 on Thursdays and Fridays; "Night watch" on no day.
    const struct {
        const char* when;
        std::int64_t serverTime;
        std::int64_t goldRush;
        // For a stage open on no day this is the rest of today, counted from the full hour, plus
        // seven days. 10:30 counts as 600 minutes, so the value is -(840 + 10080), or -10920.
        std::int64_t nightWatch;
    } cases[] = {
        {"10:30, before it opens", At1030, -90, -(1440 - 600 + 7 * 1440)},
        {"18:45, open", At1845, 75, -(1440 - 18 * 60 + 7 * 1440)},
        {"21:10, closed with Friday next", At2110, -(1440 - 1200 + 720), -(1440 - 21 * 60 + 7 * 1440)},
    };
    for (const auto& c : cases) {
        activeList(c.serverTime);
        const Groups groups = story->genActiveList();
        ASSERT_NE(group(groups, "Gold rush"), nullptr) << c.when;
        EXPECT_EQ(group(groups, "Gold rush")->minutes(), c.goldRush) << c.when;
        EXPECT_EQ(group(groups, "Night watch")->minutes(), c.nightWatch) << c.when;
    }
}

TEST_F(StoryTest, StagesOfOneNameShareAGroupAndGroupsSortByMinutes) {
    activeList(At1845);
    // A second list replaces the stages held, so none is doubled.
    activeList(At1845);
    ASSERT_EQ(story->actives.size(), entities::gTemplate->actives().size());
    // Nobody has asked for a list, so the two deliveries call no callback.
    ASSERT_EQ(raised.lists.size(), 0u);
    const Groups groups = story->genActiveList();
    ASSERT_EQ(groups.size(), 7u);
    // Gold rush closes in 75 minutes; Hero trial opens on Saturday; Night watch never opens, nor do
    // the four groups after it, which keep the table's order.
    EXPECT_EQ(groups[0].name, "Gold rush");
    EXPECT_EQ(groups[1].name, "Hero trial");
    EXPECT_EQ(groups[2].name, "Night watch");
    EXPECT_GT(groups[1].minutes(), groups[2].minutes());
    const entities::ActiveGroupInfo& gold = groups[0];
    // modes is indexed by the mode less one: stage 1 fills mode 1 and stage 3 fills mode 3, while
    // mode 2 has no stage and so a null tpl.
    ASSERT_NE(gold.modes[0].tpl, nullptr);
    EXPECT_EQ(gold.modes[0].tpl->activeId, 1);
    EXPECT_EQ(gold.modes[1].tpl, nullptr);
    ASSERT_NE(gold.modes[2].tpl, nullptr);
    EXPECT_EQ(gold.modes[2].tpl->activeId, 3);
    EXPECT_EQ(gold.minutes(), 75);  // the stage that came later
    // From 18:00, 360 minutes are left of Thursday, then come 2880 for Friday and Saturday and 600
    // up to Sunday at 10, which gives -3840.
    EXPECT_EQ(gold.modes[0].minutes(), -(1440 - 18 * 60 + 2 * 1440 + 600));  // Sunday at 10
}

TEST_F(StoryTest, FetchActiveListWaitsForTheListThenAnswersAtOnce) {
    // Both calls come before an answer, so each sends its own request, and the first answer then
    // serves both waiting callbacks.
    story->fetchActiveList(listCallback());
    story->fetchActiveList(listCallback());
    EXPECT_EQ(story->serverTime, 0);
    ASSERT_TRUE(server.runUntil([&] { return raised.lists.size() == 2; }));
    const std::vector<std::string> requests = deliver("");
    EXPECT_EQ(requests, (std::vector<std::string>{sent(1800, ""), sent(1800, "")}));
    EXPECT_EQ(raised.lists.size(), 2u);  // the second list finds nobody waiting
    EXPECT_EQ(story->serverTime, At1030);
    EXPECT_EQ(group(raised.lists[0], "Gold rush")->minutes(), -90);
    EXPECT_EQ(story->actives.size(), entities::gTemplate->actives().size());

    // With the clock known the callback runs within the call and nothing is sent, so the third
    // list is there right away.
    support::expectGoldenRequests(server, {
        {"fetchActiveList with the clock known", [&] { story->fetchActiveList(listCallback()); }, support::NoRequest, ""},
    });
    EXPECT_EQ(raised.lists.size(), 3u);
    EXPECT_THROW(story->fetchActiveList({}), shared::null_function_exception);
}

TEST_F(StoryTest, RunsLeftAddTheVipPrivilege) {
    // Stage 3 gets records for two modes, and just the one of its own mode 3 counts.
    activeList(At1030, R"({"id": 1, "mode": 1, "used": 4}, {"id": 3, "mode": 3, "used": 1}, {"id": 3, "mode": 1, "used": 3})");
    EXPECT_EQ(stage(1).runsLeft, 1);  // 3 a day + 2 - 4
    EXPECT_EQ(stage(3).runsLeft, 4);  // the record of another mode changes nothing
    EXPECT_EQ(stage(4).runsLeft, 4);
    // 3 + 2 - 6 would be -1, and the value stops at 0.
    deliver(R"({"message": "active_record", "id": 1, "mode": 1, "used": 6})");
    EXPECT_EQ(stage(1).runsLeft, 0);
    EXPECT_TRUE(raised.lists.empty());
    deliver(R"({"message": "vip_level", "vip_level": 1})");  // a level without the privilege
    // Without the two extra runs, 3 - 1 leaves 2.
    story->updateActiveRecord(1, entities::ACTIVE_MODE_NORMAL, 1);
    EXPECT_EQ(stage(1).runsLeft, 2);
}

TEST_F(StoryTest, AssetGatesByTheStorysLevel) {
    // The levels sit on the edges of the three module ranges, so a bound shifted by one fails a
    // case.
    const struct {
        std::uint16_t level;
        const char* module;  // the one module it needs, none below 20
    } cases[] = {{19, nullptr}, {20, "res20-24"}, {24, "res20-24"}, {25, "res25-29"}, {29, "res25-29"}, {30, "res30-70"}, {70, "res30-70"}};
    const std::vector<std::string> modules = {"res20-24", "res25-29", "res30-70"};
    // Just levelMin is set on this bare template, so the level alone decides which module is
    // needed.
    entities::StoryTpl tpl;
    for (const auto& c : cases) {
        tpl.levelMin = c.level;
        for (const std::string& missing : modules) {
            // Hides one module at a time: level 24 is ready without res25-29 but not without
            // res20-24, and level 19 is ready in all three rounds.
            missModules(tables.root() / "save", {missing});
            EXPECT_EQ(story->isStoryAssetReady(tpl), !c.module || missing != c.module) << c.level << " without " << missing;
        }
    }
}
