/*
 * Answers whether a feature's time window is open and how many seconds are left to either end,
 * reading the clock afresh on each call.
 */
#include "dal/FunctionInfo.h"

#include "engine/Clock.h"

namespace dal {

namespace {

std::int64_t now() { return engine::Clock::nowSeconds(); }

std::uint32_t secondsUntil(std::uint32_t time) {
    const std::int64_t at = now();
    // Compared in 64 bits before subtracting, so a past time gives 0 instead of wrapping: at
    // second 100, time 130 gives 30 and time 90 gives 0.
    return at < time ? static_cast<std::uint32_t>(time - at) : 0;
}

}  // namespace

bool FunctionInfo::isOpen() const {
    const std::int64_t at = now();
    return openTime <= at && at < closeTime;
}

bool FunctionInfo::isClosed() const { return closeTime < now(); }

std::uint32_t FunctionInfo::getOpenRemainSeconds() const { return secondsUntil(openTime); }

std::uint32_t FunctionInfo::getCloseRemainSeconds() const { return secondsUntil(closeTime); }

}  // namespace dal
