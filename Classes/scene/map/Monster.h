#pragma once

#include <cstdint>

#include "scene/map/Creature.h"

namespace entities {
class MapUnitMonsterInfo;
class MapUnitMonsterTpl;
}  // namespace entities

namespace scene::map {

class Player;
class UISpeakPanal;

// A monster or NPC on the map, driven by a small state machine on a timer.
class Monster : public Creature {
public:
    enum State : std::int32_t { STATE_IDLE = 0, STATE_CHASE = 1, STATE_ATTACK = 2, STATE_HOME = 3, STATE_MET = 4 };

    static constexpr float kMonsterNotice = 220;
    static constexpr float kNpcNotice = 100;
    static constexpr float kAttackSquared = 19600;
    static constexpr float kGiveUpSquared = 180000;
    static constexpr float kHomeSquared = 10;
    static constexpr float kFollowKeep = 100;
    static constexpr float kFollowShort = 50;
    static constexpr float kMonsterTick = 0.1f;
    static constexpr float kNpcTick = 0.15f;
    static constexpr float kSpeakSeconds = 6;
    static constexpr float kLineSeconds = 4;
    static constexpr int kPatrolTicks = 20;
    static constexpr int kPatrolRange = 90;
    // Far beyond any map, yet every patrol bound around it stays a whole number.
    static constexpr float kMaxPatrolHome = 1.0e9f;
    // Back from a fight it won, the monster leaves the player this long for the advice panel and
    // the exit, unless the player walks out of its notice first.
    static constexpr float kLostFightHoldSeconds = 5;

    static Monster* createWithInfo(Stage& stage, entities::MapUnitMonsterInfo* monsterInfo);
    explicit Monster(Stage& stage) : Creature(stage) {}
    using Creature::initWithInfo;
    virtual bool initWithInfo(entities::MapUnitMonsterInfo* monsterInfo);

    void aiUpdate1(float dt);
    void aiUpdate2(float dt);
    void randomMove(float dt);
    void loopSpeek(float dt);
    void checkFollow(float dt);
    bool checkAttackDistance(Player* player);
    void startNpcFollow();
    void stopNpcFollow();
    // The player leaves the stage: nothing keeps pointing at it.
    void forgetTarget(const Player* player);

    const entities::MapUnitMonsterTpl* getTpl() const;
    entities::MapUnitMonsterInfo* getMonsterInfo() const;
    State getState() const { return state; }
    Player* getTarget() const { return target; }
    bool hasAttacked() const { return attacked; }
    const engine::Point& getHome() const { return home; }
    UISpeakPanal* getSpeech() const { return speech; }
    std::uint16_t getNextLine() const { return nextLine; }

private:
    void setupAi();
    void patrol();
    // False while the AI is off or there is no map.
    bool aiRuns() const;
    // Whether this monster still holds off after winning a fight; counts the hold down.
    bool holdsOff(float dt);
    float squaredDistanceTo(const engine::Point& point) const;

    engine::Point home;
    std::int32_t patrolCountdown = 0;
    State state = STATE_IDLE;
    Player* target = nullptr;
    bool attacked = false;
    bool scriptAsked = false;
    UISpeakPanal* speech = nullptr;
    std::uint16_t nextLine = 0;
};

}  // namespace scene::map
