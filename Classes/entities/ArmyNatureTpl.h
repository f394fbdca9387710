#pragma once

#include <cstdint>
#include <string>

namespace entities {

// A nature bonus of "tpl/army.xml" at one level.
struct ArmyNatureTpl {
    int32_t type = 0;  // an ArmyNatureType
    uint16_t level = 0;
    int32_t value = 0;
    std::string description;
};

}  // namespace entities
