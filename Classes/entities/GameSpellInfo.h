#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "entities/GameActionInfo.h"

namespace entities {

class SpellBaseTpl;

// One cast of a spell in battle with what it does to each target.
class GameSpellInfo : public engine::Object {
public:
    // Autoreleased.
    static GameSpellInfo* create(const SpellBaseTpl& spell);

    uint16_t casterMask = 0;
    uint16_t targetMask = 0;
    const SpellBaseTpl* spell = nullptr;
    uint16_t indexInTurn = 0;  // both set when the spell joins its turn
    uint16_t turnNumber = 0;
    std::vector<std::unique_ptr<GameActionInfo>> actions;
};

}  // namespace entities
