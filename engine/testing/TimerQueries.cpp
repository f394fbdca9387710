/*
 * Looks up the scheduler through the Director on each call, so nothing is kept between two
 * queries.
 */
#include "testing/TimerQueries.h"

namespace engine::testing {

std::vector<TimerInfo> timersOf(const Object* target) {
    return Director::getInstance()->getScheduler()->timersOf(target);
}

std::optional<UpdateInfo> updateOf(const Object* target) {
    return Director::getInstance()->getScheduler()->updateOf(target);
}

}  // namespace engine::testing
