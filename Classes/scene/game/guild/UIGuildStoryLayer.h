#pragma once

#include "engine/Layer.h"

namespace scene::game {
class Game;
}

namespace scene::game::guild {

// The guild battle's overlay; its ready list and ranking come with the guild battle.
class UIGuildStoryLayer : public engine::Layer {
public:
    static UIGuildStoryLayer* create(Game& field);
    using engine::Layer::init;
    bool init(Game& field);
    // The waiting layer shown before the first fight.
    void showRubbingLayer();

    Game* getField() const { return field_; }

private:
    Game* field_ = nullptr;
};

}  // namespace scene::game::guild
