#pragma once

#include <vector>

#include "entities/MonsterTpl.h"
#include "entities/SpellCommandSetTpl.h"
#include "entities/SpellTpl.h"

namespace engine {
class Node;
}

namespace scene::game {
class Game;
class Spell;
}  // namespace scene::game

namespace support {

// A battle field in the middle of a fight, without a server: wolves on all twelve grids with two
// buffs each, and a projectile in flight from each wolf of team 1 to the one facing it. The sample
// art must be found (data/app/image in the search paths).
class SampleField {
public:
    // Adds the field at the parent's centre (960 x 640); full false leaves it empty.
    SampleField(engine::Node& parent, bool full);
    ~SampleField();
    SampleField(const SampleField&) = delete;
    SampleField& operator=(const SampleField&) = delete;

    // The projectiles set off, once the creatures stand at their grids.
    void launch();
    // Every creature takes a hit that shows its number.
    void hitAll();
    scene::game::Game* field = nullptr;

private:
    entities::MonsterTpl wolf_;
    entities::SpellCommandSetTpl set_;
    entities::SpellBaseTpl spell_;
    std::vector<scene::game::Spell*> spells_;
};

}  // namespace support
