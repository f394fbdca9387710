#pragma once

#include <cstdint>

namespace entities {

// The result of a story map, shown once by the map scene.
struct MapSettlementInfo {
    uint8_t grade = 0;  // 1 D, 2 C, 3 B, 4 A, 5 S
    uint32_t experience = 0;
    uint8_t attackGrade = 0;
    uint8_t deathsGrade = 0;
    uint8_t damageTakenGrade = 0;
    uint32_t vipExperience = 0;
    uint32_t friendBonus = 0;
    uint32_t teamBonus = 0;
    uint32_t buffBonus = 0;
    uint32_t otherBonus = 0;
};

}  // namespace entities
