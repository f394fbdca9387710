#include "scene/game/UIBossTitle.h"

namespace scene::game {

UIBossTitle* UIBossTitle::create(Game& field) { return engine::createAutoreleased<UIBossTitle>(field); }

bool UIBossTitle::init(Game& field) {
    if (!engine::Node::init()) return false;
    field_ = &field;
    return true;
}

}  // namespace scene::game
