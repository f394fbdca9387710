/*
 * Compares a story sweep's stored end time with the engine clock.
 */
#include "entities/StorySweepResultInfo.h"

#include "engine/Clock.h"

namespace entities {

bool StorySweepResultInfo::isExpired() const { return endTime <= engine::Clock::nowSeconds(); }

}  // namespace entities
