/*
 * Declares a button node whose state, remaining seconds and child nodes are driven by cooldown,
 * stored-energy and character-energy events through one observer member.
 */
#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"

namespace engine {
class CharMapLabel;
class Sprite;
}  // namespace engine

namespace scene::main {

// The stored energy gift: counts down until it can be taken, then glows.
class EnergyGiftBag : public engine::Node {
public:
    // UNDECIDED lasts just while onCDListUpdate chooses; COUNTING has the tick scheduled, and
    // SETTLED means the glow has been judged.
    enum State { STATE_UNDECIDED = 0, STATE_COUNTING = 1, STATE_SETTLED = 2 };
    static constexpr std::uint16_t kFullEnergy = 200;
    // The comparison is strict, so level 4 is the first that skips the wait.
    static constexpr std::uint16_t kFreeVipLevel = 3;

    static EnergyGiftBag* create();
    bool init() override;

    void onCDListUpdate();
    void onEnergyUpdate(std::uint16_t energy);
    void updateTime(float dt);
    void stateOK();
    void onClick(engine::Object* sender);

    State getState() const { return state; }
    std::int32_t getRemaining() const { return remaining; }
    engine::Sprite* getGlow() const { return glow; }
    engine::CharMapLabel* getCountdown() const { return countdown; }

private:
    void removeGlow();
    void removeCountdown();

    State state = STATE_UNDECIDED;
    // Seconds left, lowered by updateTime; 0 when there is no wait.
    std::int32_t remaining = 0;
    engine::Sprite* glow = nullptr;
    engine::CharMapLabel* countdown = nullptr;
    engine::Sprite* countdownBackground = nullptr;
    shared::AutoObserver observer;
};

}  // namespace scene::main
