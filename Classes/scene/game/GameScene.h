#pragma once

#include <vector>

#include "engine/Layer.h"
#include "entities/DropItem.h"
#include "entities/GameEnums.h"
#include "shared/AutoObserver.h"

namespace engine {
class Scene;
}

namespace scene {

namespace game {
class HeadlessBattle;
}

// The battle scene: plays the battle service's turns and leaves once the battle has stopped.
class GameScene : public engine::Layer {
public:
    static constexpr float kLeaveAfterWin = 2.3f;
    static constexpr float kLeaveAfterLoss = 1.5f;

    // A new scene holding the battle layer of that battle type.
    static engine::Scene* scene(int battleType);
    static GameScene* createWithDefaultType(int battleType);
    ~GameScene() override;

    bool init(int battleType);
    int getBattleType() const { return battleType; }
    game::HeadlessBattle* getBattle() const { return battle; }

private:
    void onGameStop(entities::TeamType winner, bool win, const std::vector<entities::DropItem>& drops);
    void leave(float dt);

    int battleType = 0;
    game::HeadlessBattle* battle = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene
