#pragma once

#include <cstdint>
#include <vector>

#include "entities/DropItem.h"

namespace entities {

// A reward tier of a server event: reaching the target earns the drops.
struct SubjectRewardTier {
    uint32_t target = 0;
    std::vector<DropItem> drops;
};

}  // namespace entities
