#include "scene/game/UIMenuLayer.h"

namespace scene::game {

UIMenuLayer* UIMenuLayer::create(Game& field) { return engine::createAutoreleased<UIMenuLayer>(field); }

bool UIMenuLayer::init(Game& field) {
    if (!engine::Layer::init()) return false;
    field_ = &field;
    return true;
}

engine::Node* UIMenuLayer::findSpellByIndex(std::size_t) const { return nullptr; }

}  // namespace scene::game
