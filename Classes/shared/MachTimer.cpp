/*
 * Measures elapsed wall-clock time and turns second counts into display text. start() stores a
 * millisecond reading that the elapsed methods subtract from a fresh one. The countdown formatters
 * clamp their input, split it by division and remainder, and pass the fields or a localized text
 * to a write helper that fills the caller's static buffer.
 */
#include "shared/MachTimer.h"

#include <cstdio>
#include <string>

#include "GameUtils.h"
#include "engine/Clock.h"

namespace shared {

namespace {

constexpr size_t kBufferSize = 256;
using Buffer = char[kBufferSize];

// Countdowns that have run out show as zero rather than as negative fields.
int nonNegative(int seconds) { return seconds < 0 ? 0 : seconds; }

const char* writeClock(Buffer& buffer, int first, int second) {
    std::snprintf(buffer, kBufferSize, "%02d:%02d", first, second);
    return buffer;
}

const char* writeClock(Buffer& buffer, int first, int second, int third) {
    std::snprintf(buffer, kBufferSize, "%02d:%02d:%02d", first, second, third);
    return buffer;
}

// Copying lets the result outlive the string passed in. Going through "%s" keeps percent signs in
// a translation literal, and text beyond 255 bytes is cut.
const char* writeText(Buffer& buffer, const std::string& text) {
    std::snprintf(buffer, kBufferSize, "%s", text.c_str());
    return buffer;
}

}  // namespace

int64_t MachTimer::timestamp() { return engine::Clock::nowSeconds(); }

uint32_t MachTimer::timeOfDayMillisecond() {
    const engine::TimeOfDay now = engine::Clock::timeOfDay();
    return static_cast<uint32_t>(now.seconds * 1000 + now.microseconds / 1000);
}

void MachTimer::start() { startTime_ = timeOfDayMillisecond(); }

// Unsigned subtraction survives one wrap of the counter: from 4294967290 to 10 gives 16.
uint32_t MachTimer::elapsedMillisecond() const { return timeOfDayMillisecond() - startTime_; }

uint32_t MachTimer::elapsedSecond() const { return elapsedMillisecond() / 1000; }

const char* MachTimer::formatTimeNow(bool shortForm) {
    static Buffer buffer;
    const std::tm local = engine::Clock::localTime(engine::Clock::nowSeconds());
    if (shortForm) return writeClock(buffer, local.tm_hour, local.tm_min);
    return writeClock(buffer, local.tm_hour, local.tm_min, local.tm_sec);
}

const char* MachTimer::formatTime(int seconds) {
    static Buffer buffer;
    const int s = nonNegative(seconds);
    return writeClock(buffer, s / 3600, (s % 3600) / 60, s % 60);
}

// Whole hours are dropped, so 3725 shows as "02:05".
const char* MachTimer::formatSecond(int seconds) {
    static Buffer buffer;
    const int s = nonNegative(seconds) % 3600;
    return writeClock(buffer, s / 60, s % 60);
}

const char* MachTimer::formatMinute(int seconds) {
    static Buffer buffer;
    const int s = nonNegative(seconds);
    return writeClock(buffer, s / 3600, (s % 3600) / 60);
}

// 93780 seconds gives 1 day, 2 hours and 3 minutes; leftover seconds are dropped.
const char* MachTimer::formatDay(int seconds) {
    static Buffer buffer;
    const int s = nonNegative(seconds);
    return writeText(buffer,
                     GameUtils::formatLocalized("tip.valid_time4", "ddd", s / 86400, (s % 86400) / 3600, (s % 3600) / 60));
}

const char* MachTimer::formatTimeIn2Days(int seconds) {
    static Buffer buffer;
    const int s = nonNegative(seconds);
    const int hours = s / 3600;
    // Compares whole hours, so the clock runs on to "48:59:59" and the two-days text covers hours
    // 49 to 72.
    if (hours <= 48) return writeClock(buffer, hours, (s % 3600) / 60, s % 60);
    const char* key = hours <= 72 ? "arena_two_days_after" : "arena_three_days_after";
    return writeText(buffer, GameUtils::getLocalizedString(key));
}

}  // namespace shared
