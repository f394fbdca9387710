#pragma once

#include <cstdint>

namespace entities {

struct QuestTpl;

// One quest of the character with its progress; a closed quest counts as absent.
struct QuestInfo {
    const QuestTpl* tpl = nullptr;  // never null
    uint16_t progress = 0;
    uint16_t target = 0;
    bool closed = false;

    bool reachedTarget() const { return progress == target; }
};

}  // namespace entities
