/*
 * With endTime 100, at 97 there are 3 seconds left; from 100 on the list is expired and the
 * remainder stays 0.
 */
#include "entities/CDListInfo.h"

#include <algorithm>

#include "engine/Clock.h"

namespace entities {

bool CDListInfo::isExpired() const { return endTime <= engine::Clock::nowSeconds(); }

int64_t CDListInfo::getExpireSec() const { return std::max<int64_t>(endTime - engine::Clock::nowSeconds(), 0); }

}  // namespace entities
