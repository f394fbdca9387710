#include "scene/game/UIWave.h"

namespace scene::game {

UIWave* UIWave::create(Game& field) { return engine::createAutoreleased<UIWave>(field); }

bool UIWave::init(Game& field) {
    if (!engine::Node::init()) return false;
    field_ = &field;
    return true;
}

}  // namespace scene::game
