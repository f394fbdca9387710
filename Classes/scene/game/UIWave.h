#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace scene::game {

class Game;

// The wave markers of a battle of several waves, then from the third wave on its text.
class UIWave : public engine::Node {
public:
    static UIWave* create(Game& field);
    using engine::Node::init;
    bool init(Game& field);

    void onWaveChange();
    // A new start: no markers or text of the last fight.
    void onRestart();

    Game* getField() const { return field_; }
    engine::Sprite* getFirstEffect() const { return first_; }
    engine::Sprite* getSecondEffect() const { return second_; }
    engine::Label* getText() const { return text_; }

private:
    // A sprite looping the wave effect at that place.
    engine::Sprite* addEffect(float x, float y);
    static void drop(engine::Sprite*& effect);

    Game* field_ = nullptr;
    engine::Sprite* first_ = nullptr;
    engine::Sprite* second_ = nullptr;
    engine::Label* text_ = nullptr;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
