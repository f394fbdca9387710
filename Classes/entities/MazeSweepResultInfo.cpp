/*
 * Expiry is worked out from the clock on each call, using endTime and not secondsLeft.
 */
#include "entities/MazeSweepResultInfo.h"

#include "engine/Clock.h"

namespace entities {

bool MazeSweepResultInfo::isExpired() const { return endTime <= engine::Clock::nowSeconds(); }

}  // namespace entities
