#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "entities/DropItem.h"
#include "entities/GameEnums.h"
#include "shared/AutoObserver.h"

namespace entities {
class GameSpellInfo;
}

namespace scene::game {

// Plays the battle service's queue as the battle scene does, with nothing drawn: a 0.01 s tick
// that steps the queue, each spell ending after a set play time, the turn end reported to the
// server and a pause after each turn. Logs each turn and the stop.
class HeadlessBattle : public engine::Object {
public:
    static constexpr float TickInterval = 0.01f;
    static constexpr float SpellPlayTime = 0.05f;
    static constexpr float TurnDelay = 0.1f;

    // What the stop left, copied while the battle was still loaded.
    struct Outcome {
        entities::GameType gameType{};
        entities::TeamType winner{};
        bool win = false;
        std::vector<entities::DropItem> drops;
    };

    // Autoreleased; plays from now on.
    static HeadlessBattle* create();
    ~HeadlessBattle() override;

    void checkTurnQueue(float dt);
    // One spell's playback has ended.
    void onSpellPlayFinish();

    std::vector<std::uint16_t> turnsBegun;
    std::vector<std::uint16_t> turnsEnded;
    std::optional<Outcome> outcome;

private:
    HeadlessBattle();
    void onInvokeSpell(entities::GameSpellInfo* spell);
    void onTurnBegin(std::uint16_t turn, entities::TeamType team);
    void onTurnEnd(std::uint16_t turn);
    void onGameStop(entities::TeamType winner, bool win, const std::vector<entities::DropItem>& drops);
    void playSpells(float dt);

    std::vector<float> spellsPlaying_;  // play time left of each
    float turnDelayLeft_ = 0;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
