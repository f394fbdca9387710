/*
 * Checks the guild helpers: texts for times relative to now, labels and flags for battle states,
 * the registry of open guild windows, the reopenList flag and the seeding of the random generator.
 * The time tests reset the clock first and measure from the fixture's Now, with distances on both
 * sides of each limit. The registry tests open real windows and watch how opening, leaving the
 * scene and the closing walk change a list that all of them share through one GuildUtils instance.
 */
#include "ui/guild/GuildUtils.h"

#include <cstdlib>
#include <string>

#include "GameUtils.h"
#include "dal/Character.h"
#include "shared/Retainer.h"
#include "engine/Clock.h"
#include "scene/SceneMgr.h"
#include "ui/guild/GuildFixture.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildHelp.h"
#include "ui/guild/admin/RenameWindow.h"
#include "ui/guild/admin/TransferWindow.h"

namespace {

using guildtest::GuildFixture;
using ui::guild::GuildUtils;

class GuildUtilsTest : public GuildFixture {
protected:
    static GuildUtils* utils() { return GuildUtils::sharedGuildUtils(); }
    // The subtraction is unsigned, so a distance larger than Now wraps modulo 2^64 instead of
    // going negative.
    static std::uint64_t ago(std::uint64_t seconds) { return static_cast<std::uint64_t>(Now) - seconds; }
    static std::string hours(const char* key, int count) { return GameUtils::formatLocalized(key, "d", count); }
};

TEST_F(GuildUtilsTest, TheOfflineTextFollowsTheDistanceEitherWay) {
    resetClock();
    // Upper limits are inclusive: 1800 seconds is still half an hour and 1801 is one hour. The
    // second hour starts at 3661, not 3601, and from 10801 the text changes from hours to half a
    // day. The last row, 2^32, would turn into 0 if the distance were cut to 32 bits.
    const struct {
        std::uint64_t distance;
        std::string text;
    } cases[] = {
        {1, localized("guild.offline.half.hour.before")},
        {1800, localized("guild.offline.half.hour.before")},
        {1801, hours("guild.offline.hour.before", 1)},
        {3660, hours("guild.offline.hour.before", 1)},
        {3661, hours("guild.offline.hour.before", 2)},
        {10800, hours("guild.offline.hour.before", 3)},
        {10801, localized("guild.offline.half.day.before")},
        {43200, localized("guild.offline.half.day.before")},
        {43201, localized("guild.offline.one.day.before")},
        {86400, localized("guild.offline.one.day.before")},
        {172800, localized("guild.offline.two.days.before")},
        {259200, localized("guild.offline.three.days.before")},
        {259201, localized("guild.offline.more.three.days.before")},
        {std::uint64_t{1} << 32, localized("guild.offline.more.three.days.before")},
    };
    // Zero is a marker for being online, not a time, so it is tested apart from the distances.
    EXPECT_EQ(utils()->createTimeFormat(0), localized("guild.online"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(utils()->createTimeFormat(ago(c.distance)), c.text);
        EXPECT_EQ(utils()->createTimeFormat(static_cast<std::uint64_t>(Now) + c.distance), c.text) << "in the future";
    }
}

TEST_F(GuildUtilsTest, TheCoolingTextFollowsTheDistanceEitherWay) {
    resetClock();
    // Starts with the same limits as the offline text but keeps counting hours up to a full day:
    // 86400 seconds gives 24 hours, and 86401 switches to the one-day text.
    const struct {
        std::uint64_t distance;
        std::string text;
    } cases[] = {
        {1800, localized("guild.create.cold.half.hour")},
        {1801, hours("guild.create.cold.hour", 1)},
        {3660, hours("guild.create.cold.hour", 1)},
        {3661, hours("guild.create.cold.hour", 2)},
        {86400, hours("guild.create.cold.hour", 24)},
        {86401, localized("guild.create.cold.one.day")},
    };
    EXPECT_EQ(utils()->quitTimeFormat(0), localized("guild.online"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(utils()->quitTimeFormat(ago(c.distance)), c.text);
        EXPECT_EQ(utils()->quitTimeFormat(static_cast<std::uint64_t>(Now) + c.distance), c.text);
    }
}

TEST_F(GuildUtilsTest, ATimeTwoToTheSixtyThreeAwayIsMoreThanThreeDays) {
    resetClock();
    // A distance of 2^63 is one more than a signed 64-bit number can hold, so it has to be
    // computed and compared unsigned. The line for the largest value checks the same at the far
    // end of the range.
    const std::uint64_t far = static_cast<std::uint64_t>(Now) + (std::uint64_t{1} << 63);
    EXPECT_EQ(GuildUtils::distanceFromNow(far), std::uint64_t{1} << 63);
    EXPECT_EQ(GuildUtils::distanceFromNow(~std::uint64_t{0}), ~std::uint64_t{0} - static_cast<std::uint64_t>(Now));
    EXPECT_EQ(utils()->createTimeFormat(far), localized("guild.offline.more.three.days.before"));
    EXPECT_EQ(utils()->quitTimeFormat(far), localized("guild.create.cold.one.day"));
}

TEST_F(GuildUtilsTest, ALongTranslationComesWhole) {
    resetClock();
    const std::string formatted = hours("guild.create.cold.hour", 5);
    // Guards the premise of the test: 31 characters and a terminator would still fit in 32 bytes,
    // so a shorter translation would prove nothing about truncation.
    ASSERT_GT(formatted.size(), 31u) << "longer than the old 32-byte buffer";
    EXPECT_EQ(utils()->quitTimeFormat(ago(5 * 3600)), formatted);
}

TEST_F(GuildUtilsTest, BattleStatesAndTheStoryButton) {
    // State 9 stands for a value outside the known ones and falls back to the not-signed-up text,
    // inactive.
    const struct {
        std::uint32_t state;
        const char* key;
        bool active;
    } players[] = {{1, "guild.story.game.state.nosignup", false}, {2, "guild.story.game.state.dead", false},
                   {3, "guild.story.game.state.wait", true}, {4, "guild.story.game.state.fight", true},
                   {9, "guild.story.game.state.nosignup", false}};
    for (const auto& c : players) {
        // The flag starts as the opposite of what is expected, so a call that never writes through
        // the pointer fails the test.
        bool active = !c.active;
        EXPECT_EQ(utils()->getPlayerState(&active, c.state), localized(c.key)) << c.state;
        EXPECT_EQ(active, c.active) << c.state;
    }
    // State 2 is the one tried with both values of signedUp: signed up gives a disabled button,
    // not signed up an enabled one. State 0 has the same text as 1, 5 and 6 but stays disabled.
    const struct {
        std::uint32_t state;
        bool signedUp;
        const char* key;
        bool enabled;
    } story[] = {{1, false, "guild.story.state.battlefield", true}, {5, false, "guild.story.state.battlefield", true},
                 {6, false, "guild.story.state.battlefield", true}, {2, true, "guild.story.state.signuped", false},
                 {2, false, "guild.story.state.signup", true}, {3, false, "guild.story.state.ready", false},
                 {4, false, "guild.story.go", false}, {0, false, "guild.story.state.battlefield", false}};
    for (const auto& c : story) {
        dal::gGuild->signedUp = c.signedUp;
        bool enabled = !c.enabled;
        EXPECT_EQ(utils()->getStoryIsEnable(&enabled, c.state), localized(c.key)) << c.state;
        EXPECT_EQ(enabled, c.enabled) << c.state;
    }
}

TEST_F(GuildUtilsTest, TheRegistryKeepsOneEntryPerWindowAndHoldsStillWhileClosing) {
    auto* rename = ui::guild::RenameWindow::open();
    auto* transfer = ui::guild::TransferWindow::open();
    ASSERT_NE(rename, nullptr);
    ASSERT_NE(transfer, nullptr);
    // Opening has already registered both windows, in opening order. Registering one again must
    // neither add an entry nor move it.
    utils()->registerWindow(rename);
    EXPECT_EQ(utils()->registeredWindows(), (std::vector<ui::BaseWindow*>{rename, transfer})) << "no duplicate";
    utils()->unRegisterWindow(nullptr);
    EXPECT_EQ(utils()->registeredWindows().size(), 2u);

    // Both flags are set by hand so that the walk has something to clear. A window closed with the
    // flag still set could bring the home back in the middle of the closing.
    rename->returnToGuild = 1;
    transfer->returnToGuild = 1;
    // The walk takes both windows out of the scene, which may drop the last reference to them. The
    // retainers keep them alive, as their fields are read afterwards.
    const shared::Retainer keepRename(rename);
    const shared::Retainer keepTransfer(transfer);
    utils()->revmoveWindow();
    EXPECT_EQ(rename->getParent(), nullptr);
    EXPECT_EQ(transfer->getParent(), nullptr);
    EXPECT_EQ(rename->returnToGuild, 0) << "cleared before the close";
    EXPECT_EQ(transfer->returnToGuild, 0);
    EXPECT_EQ(utils()->registeredWindows().size(), 2u) << "exits during the walk change nothing";
    // Even after the walk a single removal has no effect. The entries stay until clearWins, so a
    // closing walk has to be followed by that call.
    utils()->unRegisterWindow(rename);
    EXPECT_EQ(utils()->registeredWindows().size(), 2u);
    utils()->clearWins();
    EXPECT_TRUE(utils()->registeredWindows().empty());
}

TEST_F(GuildUtilsTest, AHomeThatLeftTheSceneIsNoLongerRegistered) {
    // The character and the guild are set up first, because the home is opened for a player who
    // belongs to a guild.
    dal::gCharacter->selfInfo.guildId = 7;
    joinAs(0);
    auto* home = ui::guild::GuildInfoWindow::open();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(utils()->registeredWindows(), std::vector<ui::BaseWindow*>{home});
    scene::SceneMgr::closeAllBaseWindows();
    EXPECT_TRUE(utils()->registeredWindows().empty()) << "closing every window, as a starting guide does";
    EXPECT_FALSE(dal::gGuild->reopenList);

    auto* help = ui::guild::GuildHelp::open();
    ASSERT_NE(help, nullptr);
    // Leaves the scene without going through closeWindow. The entry must still go, or the registry
    // would hold a pointer to a window that may be freed.
    help->removeFromParent();
    EXPECT_TRUE(utils()->registeredWindows().empty());
    // Both calls run on an empty registry and must simply do nothing.
    utils()->revmoveWindow();
    utils()->clearWins();
}

TEST_F(GuildUtilsTest, TheHomeFlagHoldsWhileAListOrHomeIsOpen) {
    auto* list = ui::guild::GuildListWindow::open();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(dal::gGuild->reopenList);
    auto* home = ui::guild::GuildInfoWindow::open();
    ASSERT_NE(home, nullptr);
    // The flag belongs to the list and the home together: closing the list must not clear it while
    // the home is still on screen. It falls when the home leaves as well.
    list->closeWindow(true);
    EXPECT_TRUE(dal::gGuild->reopenList) << "the list closed under the home it opened";
    home->removeFromParent();
    EXPECT_FALSE(dal::gGuild->reopenList) << "cleared on exit";
}

TEST_F(GuildUtilsTest, CreatingTheUtilitiesSeedsTheGeneratorFromTheClock) {
    // Seeding happens when the instance is created, so an existing one has to go first; otherwise
    // the shared getter would just return it and leave the generator alone.
    GuildUtils::destroyInstance();
    engine::testing::TestClock::setWallClock(1234567);
    GuildUtils::sharedGuildUtils();
    // This must be the first draw after creation, since any draw in between would shift the
    // sequence. It is then compared with the first draw after seeding by hand with the same
    // 1234567.
    const long first = lrand48();
    srand48(1234567);
    EXPECT_EQ(first, lrand48());
    engine::testing::TestRandom::seed(1);
}

}  // namespace
