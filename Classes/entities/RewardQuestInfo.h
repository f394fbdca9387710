#pragma once

#include <cstdint>

namespace entities {

struct QuestTpl;

// One offer of the bounty list.
struct RewardQuestInfo {
    const QuestTpl* tpl = nullptr;  // null when the server named a quest the tables lack
    uint32_t quality = 0;           // 1-5
    uint8_t state = 0;              // the server's other byte
    bool done = false;
};

}  // namespace entities
