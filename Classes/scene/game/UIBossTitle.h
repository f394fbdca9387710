#pragma once

#include "engine/Node.h"

namespace scene::game {

class Game;

// The boss's title and hit points over the field; its content comes with the battle HUD.
class UIBossTitle : public engine::Node {
public:
    static UIBossTitle* create(Game& field);
    using engine::Node::init;
    bool init(Game& field);

    Game* getField() const { return field_; }

private:
    Game* field_ = nullptr;
};

}  // namespace scene::game
