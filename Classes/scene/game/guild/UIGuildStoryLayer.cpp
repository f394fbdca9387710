#include "scene/game/guild/UIGuildStoryLayer.h"

#include "engine/Log.h"

namespace scene::game::guild {

UIGuildStoryLayer* UIGuildStoryLayer::create(Game& field) { return engine::createAutoreleased<UIGuildStoryLayer>(field); }

bool UIGuildStoryLayer::init(Game& field) {
    if (!engine::Layer::init()) return false;
    field_ = &field;
    return true;
}

void UIGuildStoryLayer::showRubbingLayer() { engine::log("guild battle: waiting for the first fight"); }

}  // namespace scene::game::guild
