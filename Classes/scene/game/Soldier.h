#pragma once

#include "scene/game/Creature.h"

namespace entities {
class GameCreatureSoldierInfo;
}

namespace scene::game {

// An army unit of the army table at its level.
class Soldier : public Creature {
public:
    static Soldier* createWithSoldierInfo(Game& field, entities::GameCreatureSoldierInfo* info);
    bool initWithSoldierInfo();
    void onGameStop(entities::TeamType winner) override;
    void onRealRemoveHp() override;
    entities::GameCreatureSoldierInfo& getSoldierInfo() const;

private:
    using Creature::Creature;
};

}  // namespace scene::game
