/*
 * Checks the wording an event shows for a tier, for the progress made and for the time left.
 * SubjectTexts is built from a template whose progressKind picks the sentence and whose other
 * values fill it; the threshold or progress is passed in with each call. The last test puts a
 * changed text file ahead of the game's own and reloads the strings to see how a format that does
 * not fit is handled.
 */
#include "ui/subject/SubjectTexts.h"

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "entities/SubjectTpl.h"
#include "testing/TempFolder.h"
#include "ui/CityWindowFixture.h"

namespace {

using ui::subject::SubjectTexts;

class SubjectTextsTest : public support::CityWindowFixture {
protected:
    // Fields not named here keep their defaults. The type is narrowed to eight bits, so it has to
    // stay below 256.
    static entities::SubjectTpl event(unsigned type, unsigned p1 = 0, unsigned p2 = 0, const char* text = "") {
        entities::SubjectTpl subject;
        subject.progressKind = std::uint8_t(type);
        subject.parameter = p1;
        subject.value32 = p2;
        subject.fourthText = text;
        return subject;
    }
};

// Kind 5 reads a list of suits: in "9,1" suit 9 gives no name, so suit 1 supplies "Iron guard" and
// its 2 pieces. Progress is printed as it comes, without a cap, hence "7 of 2 pieces".
TEST_F(SubjectTextsTest, EachTypesTwoLines) {
    struct Case {
        entities::SubjectTpl subject;
        const char* tier;      // threshold 40
        const char* progress;  // progress 7
    } cases[] = {
        {event(4, 20), "Reach the town hall: 40", "the town hall reached: 7"},
        {event(12, 3), "Upgrade the barracks to 40", "the barracks at 7"},
        {event(5, 0, 0, "9,1"), "Collect Iron guard, 40 pieces", "Iron guard: 7 of 2 pieces"},
        {event(7, 15), "Win 40 times at level 15", "Won 7 times at level 15"},
        {event(26, 6, 2), "40 times the arena at 6", "7 times the arena at 6"},
        {event(27, 3), "Spend 3 diamonds on day 40", "Spent 7 diamonds, day 3"},
        {event(21), "Rank 40 or better", "Best rank: 7"},
        {event(1), "Reach 40", "Progress: 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.subject.progressKind));
        const SubjectTexts texts(c.subject);
        EXPECT_EQ(texts.tierLine(40), c.tier);
        EXPECT_EQ(texts.progressLine(7), c.progress);
    }
}

TEST_F(SubjectTextsTest, ASuitForAnotherProfessionOrWithoutMembersGivesNoName) {
    const SubjectTexts none(event(5, 0, 0, "9"));
    EXPECT_EQ(none.getName(), "");
    EXPECT_EQ(none.getPieces(), 0u);
    const SubjectTexts found(event(5, 0, 0, "1"));
    EXPECT_EQ(found.getName(), "Iron guard");
    EXPECT_EQ(found.getPieces(), 2u);
}

TEST_F(SubjectTextsTest, NoRankYetReadsItsOwnText) {
    // 65535, the largest 16-bit value, marks a missing rank; 65534 is still printed as a number.
    EXPECT_EQ(SubjectTexts(event(21)).progressLine(65535), "Not ranked yet");
    EXPECT_EQ(SubjectTexts(event(21)).progressLine(65534), "Best rank: 65534");
}

// Units change one second past the limit: 3600 still reads as 60 minutes and 86400 as 24 hours.
// Leftover seconds are dropped, so 90061 = 86400 + 3600 + 60 + 1 gives 1 d 1 h 1 min, and less
// than a full minute reads as ended.
TEST_F(SubjectTextsTest, TimeLeft) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {-10, "Ended"},          {59, "Ended"},          {60, "1 min left"},
        {3600, "60 min left"},   {3601, "1 h 0 min left"}, {86400, "24 h 0 min left"},
        {86401, "1 d 0 h 0 min left"}, {90061, "1 d 1 h 1 min left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(SubjectTexts::timeLeft(c.seconds), c.text);
    }
}

TEST_F(SubjectTextsTest, ATextWhoseConversionsDifferGivesItsKey) {
    engine::testing::TempFolder folder;
    std::ifstream sample(GAME_DATA_DIR "/app/localized.txt");
    std::ofstream texts(folder.path() + "/localized.txt");
    // The first line of a key wins.
    texts << "\"subject.progress_desc_7\" = \"%s of %u\";\n" << sample.rdbuf();
    // Closed now so that buffered text is on disk before the game reads the file.
    texts.close();
    engine::Files* files = engine::Files::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    // The temporary folder goes first to win the lookup; the old paths stay behind it for all
    // other files.
    std::vector<std::string> first = {folder.path() + "/"};
    first.insert(first.end(), paths.begin(), paths.end());
    files->setSearchPaths(first);
    // Strings loaded earlier are dropped first, so that the next call reads the changed file.
    GameUtils::purgeGameUtils();
    GameUtils::sharedGameUtils()->initLocalizedStrings();
    engine::logcapture::clear();
    EXPECT_EQ(SubjectTexts(event(7, 15)).progressLine(7), "subject.progress_desc_7");
    // Only the key with the wrong conversions falls back; its neighbour still formats.
    EXPECT_EQ(SubjectTexts(event(7, 15)).tierLine(40), "Win 40 times at level 15");
    bool logged = false;
    for (const std::string& line : engine::logcapture::lines())
        logged |= line == "localized format of subject.progress_desc_7 does not take (uu)";
    EXPECT_TRUE(logged);
    // Files is a shared instance, so the changed paths would otherwise outlive this test and its
    // folder.
    files->setSearchPaths(paths);
}

}  // namespace
