#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "shared/AutoObserver.h"

namespace engine {
class Scene;
}

namespace scene {

namespace game {
class Game;
}

// The battle scene: the field in the window's centre with the spell bar, the boss title, the
// wave indicator and, by battle, the tutorial and the guild overlay around it.
class GameScene : public engine::Layer {
public:
    static engine::Scene* scene(int defaultType);
    static GameScene* createWithDefaultType(int defaultType);
    using engine::Layer::init;
    virtual bool initWithDefaultType(int defaultType);
    game::Game* getField() const { return field_; }

private:
    void addOverlays(int type);
    void playMusic();
    // Every start while the scene shows begins the field anew.
    void onGameStart();

    game::Game* field_ = nullptr;
    std::uint32_t startsSeen_ = 0;  // the service's start count the field began with
    shared::AutoObserver observer_;
};

}  // namespace scene
