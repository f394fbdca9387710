#pragma once

#include "scene/game/Creature.h"

namespace entities {
class GameCreatureMonsterInfo;
}

namespace scene::game {

// A monster of the monster table; the boss of a battle is one too.
class Monster : public Creature {
public:
    static Monster* createWithMonsterInfo(Game& field, entities::GameCreatureMonsterInfo* info);
    bool initWithMonsterInfo();
    void onBuffChange() override { Creature::onBuffChange(); }
    void onRealRemoveHp() override;
    entities::GameCreatureMonsterInfo& getMonsterInfo() const;

private:
    using Creature::Creature;
};

}  // namespace scene::game
