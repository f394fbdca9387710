#pragma once

#include <cstdint>

#include "engine/Object.h"

namespace ui::weaknovice {
class WeakNoviceBase;
}

// How the guide tour raises the building reveals and the guides no quest starts: the level guides
// by the end of their level's gift chain (the queue entry the level notice leads to), the horoscope
// guide by its card (tapped here until it flies off: the tour walks only guides), the guides no
// trigger creates by a direct show over the city's menu, and the arena's by its quest once its
// window's asset packs are in.
class GuideTourReveals : public engine::Object {
public:
    static constexpr float kTapSeconds = 0.5f;
    // A card not seen by then, or never gone, or packs not in by then, are left to the tour's stall.
    static constexpr float kCardSeconds = 20;
    // The star bag's places follow the ten worn ones.
    static constexpr unsigned char kFirstBagPlace = 10;
    ~GuideTourReveals() override;

    template <std::uint16_t Level>
    static engine::Object* reachLevel() {
        return endGiftChain(Level);
    }
    static engine::Object* horoscopeCard();
    static engine::Object* showGold();
    static engine::Object* showSoul();
    static engine::Object* showTechUpgrade();
    // At the horoscope guide's wearing step the first star of the bag is dragged onto the first
    // worn place, where its drag hand shows; the other steps are the hole's.
    static bool dragHoroscopeStar(ui::weaknovice::WeakNoviceBase* guide);
    // The arena's window asks for its asset packs first (the download window would end the guide):
    // they are fetched as the player would, then the guide server lists the arena's quest.
    static engine::Object* fetchArenaPacks();
    // Once the arena window is found the arena guide's taps go to the first opponent's challenge
    // button: claimed at the ranking step, let through to start the fight at the opponent step.
    static bool tapArenaChallenge(ui::weaknovice::WeakNoviceBase* guide);

private:
    static engine::Object* endGiftChain(std::uint16_t level);
    void tapCard(float dt);
    void awaitArenaPacks(float dt);

    engine::Object* message_ = nullptr;
    bool cardSeen_ = false;
    float waited_ = 0;
};
