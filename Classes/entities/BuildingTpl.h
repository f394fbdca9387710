#pragma once

#include <cstdint>
#include <string>

namespace entities {

// One level of a city building, from "tpl/buildings.xml".
struct BuildingTpl {
    int32_t type = 0;  // a BuildingType
    uint16_t level = 0;
    uint32_t cost = 0;
    uint32_t time = 0;  // seconds
    int32_t value = 0;  // the level's effect amount
    std::string description;
};

// One level of a technology, from "tpl/technologies.xml".
struct TechnologyTpl {
    int32_t type = 0;  // a TechnologyType
    uint16_t level = 0;
    uint32_t cost = 0;
    uint32_t time = 0;  // research seconds
    int32_t value = 0;
    std::string description;
};

}  // namespace entities
