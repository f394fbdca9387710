/*
 * Records a spell's damage to its target as sections, each with its own damage bits and amounts.
 */
#pragma once

#include <vector>

#include "entities/GameActionInfo.h"
#include "entities/GameEnums.h"

namespace entities {

class GameActionRemoveHpInfo : public GameActionInfo {
public:
    struct Section {
        uint32_t damageType = 0;  // DamageType bits
        uint32_t hpLost = 0;
        uint32_t shownAmount = 0;
    };

    explicit GameActionRemoveHpInfo(uint16_t target) : GameActionInfo(REMOVE_HP, target) {}

    // Critical, blocked, immune or passive damage in any section.
    bool isPassive() const {
        for (const Section& s : sections) {
            // 0x3C covers bits 2 to 5: a damageType of 0x05 leaves 0x04 and counts, while 0x03
            // leaves 0 and doesn't.
            if ((s.damageType & 0x3C) != 0) {
                return true;
            }
        }
        return false;
    }

    std::vector<Section> sections;
};

}  // namespace entities
