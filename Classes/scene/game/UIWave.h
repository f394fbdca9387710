#pragma once

#include "engine/Node.h"

namespace scene::game {

class Game;

// The wave indicator; its content comes with the battle HUD.
class UIWave : public engine::Node {
public:
    static UIWave* create(Game& field);
    using engine::Node::init;
    bool init(Game& field);

    Game* getField() const { return field_; }

private:
    Game* field_ = nullptr;
};

}  // namespace scene::game
