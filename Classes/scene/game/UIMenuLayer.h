#pragma once

#include <cstddef>

#include "engine/Layer.h"

namespace scene::game {

class Game;

// The spell bar under the field. Its buttons come with the battle HUD; until then it finds none.
class UIMenuLayer : public engine::Layer {
public:
    static UIMenuLayer* create(Game& field);
    using engine::Layer::init;
    bool init(Game& field);
    // The spell button of a bar slot, or null.
    engine::Node* findSpellByIndex(std::size_t index) const;
    // Half its background's height: where the scene puts it.
    float getBackgroundHeight() const { return 0; }

    Game* getField() const { return field_; }

private:
    Game* field_ = nullptr;
};

}  // namespace scene::game
