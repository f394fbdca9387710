#include "dal/ScoreAdvance.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "dal/Building.h"
#include "dal/Character.h"
#include "dal/Guild.h"
#include "dal/Horoscope.h"
#include "shared/function.h"
#include "support/ServiceFixture.h"

namespace {

using Percentages = std::array<std::uint32_t, 8>;

struct Raised {
    void onEntries() { ++count; }
    int count = 0;
};

// A warrior of level 30 in guild 5 with a score of 1200. Worn: a helmet strengthened twice with
// a level-1 and a level-2 gem, an unknown gem and a box in its holes (score 80, bonus 96, gem
// levels 3) and a sword with two refined attributes of one star and two (score 45). Technology
// levels 2 and 3; the horoscope sum is set by each test.
class ScoreAdvanceTest : public support::ServiceFixture {
protected:
    std::string character() const override {
        return R"({"level": 30, "profession": 1, "guild_id": 5, "guild_name": "g", "stamp_level": 2})";
    }
    std::string startState() const override {
        return R"({"score": 1200, "technologies": [{"type": 1, "level": 2}, {"type": 2, "level": 3}], "bag": [
            {"tplid": 1002, "grid": 1, "uid": 1, "strength": 2, "gems": [2001, 2003, 9999, 2101, 0, 4294967295]},
            {"tplid": 1001, "grid": 4, "uid": 2, "attributes": [[24, 40], [7, 5]]}]})";
    }
    void SetUp() override {
        support::ServiceFixture::SetUp();
        advance = dal::gScoreAdvance;
        ASSERT_NE(advance, nullptr);
        advance->entriesEvent.attach(shared::bind(&Raised::onEntries, &raised));
        dal::gGuild->spellLevels = {1, 0, 2, 0, 0, 0};
    }
    Percentages percentages() const {
        Percentages all{};
        for (const dal::ScoreAdvanceEntry& entry : advance->entries) all[entry.kind] = entry.percentage;
        return all;
    }
    // Stones worth a horoscope sum of 57 (quality 3 at level 5, quality 2 at level 3).
    void wearStones() {
        deliver(R"({"message": "horoscope_bag", "stones": [{"position": 0, "tplid": 4, "level": 5}, {"position": 8, "tplid": 2, "level": 3}]})");
    }
    void stampChange() { deliver(R"({"message": "stamp", "stamp_level": 2, "stamp_experience": 1})"); }

    dal::ScoreAdvance* advance = nullptr;
    Raised raised;
};

// Without a guild, equipment or technologies.
class NoGuildScoreAdvanceTest : public ScoreAdvanceTest {
protected:
    std::string character() const override { return R"({"level": 30, "profession": 1, "stamp_level": 2})"; }
    std::string startState() const override { return R"({"score": 1200})"; }
};

// The same character whose score was never reported.
class UnreadyScoreAdvanceTest : public ScoreAdvanceTest {
protected:
    std::string startState() const override { return R"({"technologies": [{"type": 1, "level": 2}]})"; }
};

std::vector<std::uint32_t> kinds(const std::vector<const dal::ScoreAdvanceEntry*>& entries) {
    std::vector<std::uint32_t> all;
    for (const dal::ScoreAdvanceEntry* entry : entries) all.push_back(entry->kind);
    return all;
}

}  // namespace

TEST_F(ScoreAdvanceTest, EntriesAreFixedWithTheirLevels) {
    ASSERT_EQ(advance->entries.size(), 8u);
    const std::uint16_t levels[] = {11, 15, 18, 23, 26, 30, 35, 45};
    for (std::uint32_t kind = 0; kind < 8; ++kind) {
        EXPECT_EQ(advance->entries[kind].kind, kind);
        EXPECT_EQ(advance->entries[kind].level, levels[kind]);
    }
    EXPECT_EQ(advance->lastScore, 1200u);
}

TEST_F(ScoreAdvanceTest, PercentagesAgainstTheLevelsTargets) {
    wearStones();
    // Level 30 targets: strengthen 800, equip 2000, no tech, gem 8, guild 10, star 40.
    // Guild 3 of 10 is 31 in single precision (30 exactly); tech 5 against no target is 100,
    // the stars above their target 100.
    EXPECT_EQ(percentages(), (Percentages{12, 7, 100, 38, 31, 100, 0, 0}));
    EXPECT_EQ(raised.count, 1);
    const std::vector<std::uint32_t> shown = kinds(advance->advanceEntries());
    ASSERT_EQ(shown.size(), 6u);  // not refine (35) or stamp (45)
    EXPECT_EQ(std::vector<std::uint32_t>(shown.begin(), shown.begin() + 4), (std::vector<std::uint32_t>{1, 0, 4, 3}));
    EXPECT_EQ(std::set<std::uint32_t>(shown.begin() + 4, shown.end()), (std::set<std::uint32_t>{2, 5}));
}

TEST_F(ScoreAdvanceTest, LevelsWithoutAdviceOrRowChangeNothing) {
    stampChange();
    const Percentages at30 = percentages();
    const struct {
        int level;
        const char* why;
    } cases[] = {{31, "no row"}, {24, "no row"}, {22, "level 22"}, {20, "a row, but level 20"}};
    for (const auto& c : cases) {
        deliver(R"({"message": "level", "level": )" + std::to_string(c.level) + "}");
        raised.count = 0;
        stampChange();
        EXPECT_EQ(raised.count, 0) << c.why;
        EXPECT_EQ(percentages(), at30) << c.why;
    }
    // Level 25 reaches kinds 0 to 3 against its own targets; the others keep their values.
    deliver(R"({"message": "level", "level": 25})");
    stampChange();
    EXPECT_EQ(percentages(), (Percentages{20, 13, 50, 75, at30[4], at30[5], 0, 0}));
    EXPECT_EQ(kinds(advance->advanceEntries()), (std::vector<std::uint32_t>{1, 0, 2, 3}));
}

TEST_F(ScoreAdvanceTest, EachWatchedChangeRecomputes) {
    const struct {
        const char* message;
        int events;
    } cases[] = {
        {R"({"message": "property", "score": 1300})", 1},
        {R"({"message": "property", "score": 1300})", 0},  // the same score
        {R"({"message": "technologies", "technologies": [{"type": 2, "level": 1}]})", 1},
        {R"({"message": "stamp", "stamp_level": 3, "stamp_experience": 0})", 1},
        {R"({"message": "horoscope_bag", "stones": [{"position": 1, "tplid": 1, "level": 2}]})", 1},
    };
    for (const auto& c : cases) {
        raised.count = 0;
        deliver(c.message);
        EXPECT_EQ(raised.count, c.events) << c.message;
    }
    EXPECT_EQ(advance->lastScore, 1300u);
    EXPECT_EQ(percentages()[dal::ScoreAdvance::KIND_TECH], 100u);
}

TEST_F(NoGuildScoreAdvanceTest, NoGuildMeansNoGuildAdviceAndNothingMeetsNoTarget) {
    wearStones();
    // The guild spells would make 31; tech 0 against no target is 0.
    EXPECT_EQ(percentages(), (Percentages{0, 0, 0, 0, 0, 100, 0, 0}));
}

TEST_F(UnreadyScoreAdvanceTest, NothingRecomputesBeforeTheScoreIsKnown) {
    EXPECT_EQ(advance->lastScore, 0u);
    deliver(R"({"message": "technologies", "technologies": [{"type": 2, "level": 1}]})");
    stampChange();
    deliver(R"({"message": "property", "score": 900})");
    EXPECT_EQ(raised.count, 0);
}

TEST_F(ScoreAdvanceTest, ItsHandlersDoNothingOnceTheSessionIsGone) {
    // Only the advice listens to these three.
    std::vector<shared::function<void()>> kept;
    for (auto* event : {&dal::gCharacter->stampEvent, &dal::gBuilding->technologyUpdateEvent, &dal::gHoroscope->bagUpdateEvent})
        for (const auto& handler : event->handlers()) kept.push_back(handler.func);
    ASSERT_EQ(kept.size(), 3u);
    raised.count = 0;
    dal::FrontServer::destroyInstance();
    for (auto& handler : kept) handler();
    EXPECT_EQ(raised.count, 0);
}
