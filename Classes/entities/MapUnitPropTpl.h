#pragma once

#include <string>

#include "entities/MapUnitTpl.h"

namespace entities {

// A pick-up whose look depends on the player's profession.
class MapUnitPropTpl : public MapUnitTpl {
public:
    explicit MapUnitPropTpl(uint16_t unitTplid) : MapUnitTpl(PROP, unitTplid) {}

    std::string resKeyMage;
    std::string resKeyWarrior;
    std::string resKeyArcher;
};

}  // namespace entities
