/*
 * Lets tests ask the Director's scheduler which timers and updates a target has.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace engine::testing {

std::vector<TimerInfo> timersOf(const Object* target);
std::optional<UpdateInfo> updateOf(const Object* target);

// U may differ from T because a pointer to an inherited method carries the base's type.
template <class T, class U>
std::optional<TimerInfo> findTimer(const T* target, void (U::*fn)(float)) {
    return Director::getInstance()->getScheduler()->findTimer(static_cast<const Object*>(target), toTimerFn(fn));
}

}  // namespace engine::testing
