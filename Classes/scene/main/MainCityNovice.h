#pragma once

#include "engine/Node.h"

namespace scene::main {

class MainCityLayer;
class MainMenuLayer;

// Least form of the forced tutorial's driver inside the city: an empty node for now.
class MainCityNovice : public engine::Node {
public:
    static MainCityNovice* create(MainCityLayer* city, MainMenuLayer* menu);
};

}  // namespace scene::main
