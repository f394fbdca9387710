#pragma once

#include <string>

#include "scene/map/Creature.h"
#include "shared/AutoObserver.h"

namespace entities {
class MapUnitPlayerInfo;
}

namespace scene::map {

class Monster;

// A character on the map; the own one reports its walks and meets the monsters that catch it.
class Player : public Creature {
public:
    static constexpr float kExtraSpeed = 30;

    static Player* createWithInfo(Stage& stage, entities::MapUnitPlayerInfo* info);
    explicit Player(Stage& stage) : Creature(stage) {}
    using Creature::initWithInfo;
    bool initWithInfo(entities::MapUnitPlayerInfo* playerInfo);

    bool stand(DirectionType newDirection, bool force) override;
    bool run(DirectionType newDirection) override;
    void onMoveBegin() override;
    void onMoveEnd() override;
    // A monster engages: the player stands for good and the fight is asked for.
    void beAttack(Monster* monster);
    void onWeaponChange();

    bool isEngaged() const { return engaged; }
    bool isMoving() const { return moving; }
    const std::string& getWeaponName() const { return weaponName; }
    entities::MapUnitPlayerInfo* getPlayerInfo() const;

private:
    bool followWeapon(bool moved, DirectionType newDirection, bool runMotion);

    std::string weaponName;
    engine::Sprite* weaponSprite = nullptr;
    bool engaged = false;
    bool moving = false;
    shared::AutoObserver observer;
};

}  // namespace scene::map
