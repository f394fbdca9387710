#pragma once

#include <cstdint>
#include <map>

#include "engine/Layer.h"
#include "entities/MazeType.h"
#include "scene/map/UIRebornBoxState.h"
#include "shared/Event.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
class Sprite;
}

namespace entities {
class MapUnitInfo;
class MazeInfo;
}  // namespace entities

namespace shared {
class Observer;
}

namespace scene::map {

class AutoMoveEffect;
class BigPrizeBox;
class MapScript;
class Monster;
class Player;
class Teleport;
class Unit;

// The scrolling world of one map: the background, a node per map unit, the own player walking
// where the player taps, the follow camera, automatic walking and the map's script.
class Stage : public engine::Layer {
public:
    // The stage's liveness token: dead once the stage is deleted.
    shared::Observer* getObserver() const { return observer; }
    static constexpr int kTouchPriority = -127;
    static constexpr int kFollowTag = 555;
    static constexpr float kDelayInitSeconds = 0.05f;

    // The floor of the current maze map; onMaze false on other maps.
    struct MazeFloor {
        bool onMaze = false;
        entities::MazeType type = entities::MAZE_TYPE_1;
        std::uint16_t floor = 0;
    };

    static Stage* create();
    Stage();
    ~Stage() override;
    bool init() override;
    void onExit() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void movePlayer(const engine::Point& target, const shared::function<void()>* arrival);
    void setFollow(bool follow);
    void setViewPoint(const engine::Point& point, float seconds);

    Monster* findMonster(std::uint32_t monsterId) const;
    Monster* findMonsterByPoint(std::uint32_t unitTplid) const;
    Monster* findNearestMonster() const;
    BigPrizeBox* findBigPrizeBox() const;
    Teleport* findTeleport() const;
    bool checkHasProp() const;
    Player* findNearestPlayer(const engine::Point& point, float range) const;
    bool onBeforeAttack(Monster* monster);

    Unit* createPlayer(entities::MapUnitInfo* unit);
    Unit* createMonster(entities::MapUnitInfo* unit);
    Unit* createSilverBox(entities::MapUnitInfo* unit);
    Unit* createBigPrizeBox(entities::MapUnitInfo* unit);
    Unit* createProp(entities::MapUnitInfo* unit);
    Unit* createTeleport(entities::MapUnitInfo* unit);

    void onUnitAdd(entities::MapUnitInfo* unit);
    void onUnitRemove(entities::MapUnitInfo* unit);
    void onUnitTeleport(std::uint32_t id);
    void onBoxContentUpdate(std::uint32_t id);
    void onPlayerDieChange(std::uint32_t id);
    void autoMove();
    void delayInit(float dt);
    void autoPickBox();

    void showRebornTipbox();
    void onConfirmReborn(UIRebornBoxState state);
    void onConfirmExit(ui::TipBoxState state);

    // Switches automatic walking off: clears the map service's flag and tells, when it was set.
    static void stopAutoMove();
    // Back from a lost fight: the monster that won it holds off (see Monster::kLostFightHoldSeconds).
    static void holdWinnerOfLostFight();
    static MazeFloor currentMazeFloor();
    static entities::MazeInfo* currentMazeRecord();

    bool isAiEnabled() const { return aiEnabled; }
    void setAiEnabled(bool enabled) { aiEnabled = enabled; }
    bool isFollowing() const { return follow; }
    Player* getPlayer() const { return player; }
    MapScript* getMapScript() const { return mapScript; }
    engine::Sprite* getBackground() const { return background; }
    engine::Sprite* getTouchMarker() const { return touchMarker; }
    AutoMoveEffect* getAutoMoveEffect() const { return autoMoveEffect; }
    const std::map<std::uint32_t, Unit*>& getUnits() const { return units; }
    Unit* findUnit(std::uint32_t id) const;

    shared::Event<void(const Unit*)> stageUnitRemoveEvent;
    // The first-campaign tutorial clears and sets it.
    bool touchWalk = true;

private:
    void createScript();
    engine::Size backgroundSize() const;
    template <class T>
    T* findFirst() const;
    void hideMarker();

    shared::Observer* observer;
    Player* player = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* touchMarker = nullptr;
    bool follow = true;
    std::map<std::uint32_t, Unit*> units;
    MapScript* mapScript = nullptr;
    bool aiEnabled = true;
    AutoMoveEffect* autoMoveEffect = nullptr;
};

}  // namespace scene::map
