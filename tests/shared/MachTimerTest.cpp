/*
 * Checks MachTimer's time texts and its elapsed time. Tables pair a format function with seconds
 * and the expected text, and LocalizedScratch supplies the lines for texts that come from
 * localized.txt. Where the current time matters, the clock and the UTC offset are set by hand, so
 * the results do not depend on the machine's own time or zone.
 */
#include "shared/MachTimer.h"

#include <gtest/gtest.h>

#include <string>

#include "LocalizedScratch.h"
#include "engine/Clock.h"
#include "testing/EngineFixture.h"
#include "testing/TestClock.h"

namespace {

using engine::testing::TestClock;

class MachTimerTest : public ::testing::Test {
protected:
    engine::testing::EngineFixture engineState;
};

TEST_F(MachTimerTest, ClockFormats) {
    struct Case {
        const char* (*format)(int);
        int seconds;
        const char* text;
    };
    // Values are cut, not rounded: 3725 s is 1 h 2 min 5 s, so formatSecond drops the hour and
    // gives 02:05, and formatMinute drops the seconds and gives 01:02. Hours may run past 24, and
    // a negative time counts as 0.
    const Case cases[] = {
        {&shared::MachTimer::formatTime, 25 * 3600 + 61, "25:01:01"},
        {&shared::MachTimer::formatTime, 0, "00:00:00"},
        {&shared::MachTimer::formatTime, 100 * 3600 + 59, "100:00:59"},
        {&shared::MachTimer::formatTime, -5, "00:00:00"},
        {&shared::MachTimer::formatSecond, 3725, "02:05"},
        {&shared::MachTimer::formatSecond, 3599, "59:59"},
        {&shared::MachTimer::formatMinute, 3725, "01:02"},
        {&shared::MachTimer::formatMinute, 30 * 3600 + 59, "30:00"},
        {&shared::MachTimer::formatTimeIn2Days, 48 * 3600 + 59 * 60, "48:59:00"},
        {&shared::MachTimer::formatTimeIn2Days, 3661, "01:01:01"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.format(c.seconds), c.text) << c.seconds;
}

TEST_F(MachTimerTest, LocalizedFormats) {
    LocalizedScratch texts(
        "\"tip.valid_time4\" = \"%dd %dh %dm\";\n"
        "\"arena_two_days_after\" = \"in two days\";\n"
        "\"arena_three_days_after\" = \"in three days\";");
    struct Case {
        const char* (*format)(int);
        int seconds;
        const char* text;
    };
    // The day texts go by whole hours: 72 h 59 min 59 s still counts as 72 and reads as two days,
    // while 73 h gives the other text.
    const Case cases[] = {
        {&shared::MachTimer::formatDay, 2 * 86400 + 3 * 3600 + 4 * 60 + 5, "2d 3h 4m"},
        {&shared::MachTimer::formatDay, 59, "0d 0h 0m"},
        {&shared::MachTimer::formatTimeIn2Days, 49 * 3600, "in two days"},
        {&shared::MachTimer::formatTimeIn2Days, 72 * 3600 + 3599, "in two days"},
        {&shared::MachTimer::formatTimeIn2Days, 73 * 3600, "in three days"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.format(c.seconds), c.text) << c.seconds;
}

TEST_F(MachTimerTest, UntrustedDayFormatIsNotUsed) {
    LocalizedScratch texts("\"tip.valid_time4\" = \"%s%s%s\";");
    // The text asks for strings where formatDay has whole numbers to pass, so it is refused and
    // the key itself comes back.
    EXPECT_STREQ(shared::MachTimer::formatDay(90000), "tip.valid_time4");
}

TEST_F(MachTimerTest, TimeNowUsesLocalTime) {
    TestClock::setWallClock(1400000000);  // 16:53:20 UTC
    TestClock::setUtcOffset(3600);
    EXPECT_STREQ(shared::MachTimer::formatTimeNow(false), "17:53:20");
    EXPECT_STREQ(shared::MachTimer::formatTimeNow(true), "17:53");
    EXPECT_EQ(shared::MachTimer::timestamp(), 1400000000);
}

TEST_F(MachTimerTest, ElapsedTimeAcrossTheWrap) {
    // Epochs whose milliseconds sit just below a multiple of 2^32, and an ordinary one.
    const int64_t nearWrap = 326000LL * 4294967296LL / 1000;
    for (int64_t epoch : {nearWrap, nearWrap - 1, int64_t{1400000000}}) {
        TestClock::setWallClock(epoch);
        shared::MachTimer timer;
        timer.start();
        engine::Clock::advanceWallClock(1500000);
        // With nearWrap - 1 the low 32 bits of the milliseconds start 1000 below the wrap and end
        // 500 past it, yet the difference must be 1500. Seconds are cut, so 1.5 s gives 1.
        EXPECT_EQ(timer.elapsedMillisecond(), 1500u) << epoch;
        EXPECT_EQ(timer.elapsedSecond(), 1u) << epoch;
    }
}

}  // namespace
