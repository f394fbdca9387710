#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "scene/NoviceCheckGate.h"
#include "shared/AutoObserver.h"
#include "shared/LiveHandle.h"

namespace scene::main {
class MainMenuLayer;
}

namespace scene::map {

class Stage;
class Unit;

// The forced tutorial on the tutorial map: at each step it sets up what the player does next
// (a drama, a marked monster, the nickname layer, the weapon, the bag button, the way out).
class CampaignNovice : public engine::Node {
public:
    static constexpr float kCheckDelay = 0.1f;
    static constexpr float kEquipDelay = 0.6f;
    static constexpr float kAfterPickupDelay = 3.0f;

    static CampaignNovice* create(Stage& stage, main::MainMenuLayer& menu);
    using engine::Node::init;
    bool init(Stage& stage, main::MainMenuLayer& menu);
    void onEnter() override;

    void checkNovice();
    void onDramaCallback(signed char code);
    void onWeaponPickup(const Unit* unit);

private:
    void scheduledCheck(float dt);
    void onStepUpdate() { checkNovice(); }
    void catchUpWonBattle();
    void act(std::uint32_t step);
    bool checkDrama();
    void markAndWalk(std::uint32_t monsterId, bool walk);
    void showWeapon();
    void noviceEquip(float dt);
    void playFusu(engine::Node* node);
    void soundHorn();
    // Null, logged, once the stage is gone.
    Stage* liveStage(const char* what) const;

    // A reload deletes the stage the guide was made for.
    shared::LiveHandle<Stage> stage_;
    main::MainMenuLayer* menu_ = nullptr;
    shared::AutoObserver observer_;
    NoviceCheckGate gate_;
};

}  // namespace scene::map
