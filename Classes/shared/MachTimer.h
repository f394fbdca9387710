#pragma once

#include <cstdint>

namespace shared {

// Wall-clock milliseconds and the clock and countdown texts. The formatters are main-thread only:
// each returns its own static buffer, valid until that formatter is called again.
class MachTimer {
public:
    static int64_t timestamp();
    // Milliseconds of the time of day, truncated to 32 bits (wraps).
    static uint32_t timeOfDayMillisecond();

    void start();
    uint32_t elapsedMillisecond() const;
    uint32_t elapsedSecond() const;

    // Local time now: "hh:mm" when shortForm, else "hh:mm:ss".
    static const char* formatTimeNow(bool shortForm);
    // "hh:mm:ss" with hours not wrapped at 24.
    static const char* formatTime(int seconds);
    // "mm:ss" within the hour.
    static const char* formatSecond(int seconds);
    // "hh:mm".
    static const char* formatMinute(int seconds);
    // Days, hours and minutes in the localized "tip.valid_time4".
    static const char* formatDay(int seconds);
    // "hh:mm:ss" up to 48 hours, then the localized two- or three-days text.
    static const char* formatTimeIn2Days(int seconds);

private:
    uint32_t startTime_ = 0;
};

}  // namespace shared
