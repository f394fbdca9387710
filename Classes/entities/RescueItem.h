#pragma once

#include "entities/UserInfo.h"

namespace entities {

// One rescue request: the captured player and the master holding them (with the guild name).
struct RescueItem {
    UserInfo captive;
    UserInfo master;
};

}  // namespace entities
