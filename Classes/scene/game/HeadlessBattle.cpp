/*
 * Steps the battle service's queue from a scheduler tick, standing in for the display. An invoked
 * spell becomes a countdown, and its end is reported to the current turn as played. When the
 * service announces the turn's end, the reply goes out and a pause holds back the next step. Turns
 * begun, turns ended and the final outcome are recorded for whoever holds the object.
 */
#include "scene/game/HeadlessBattle.h"

#include <algorithm>

#include "dal/Game.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "entities/GameCommandTurn.h"
#include "entities/GameInfo.h"
#include "shared/function.h"

namespace scene::game {

HeadlessBattle* HeadlessBattle::create() { return engine::autoreleased(new HeadlessBattle()); }

// The battle service must exist by now: it is used here without a null check.
HeadlessBattle::HeadlessBattle() {
    dal::Game* game = dal::gGame;
    game->invokeSpellEvent.attach(shared::bind_observer(&HeadlessBattle::onInvokeSpell, this, observer_));
    game->turnBeginEvent.attach(shared::bind_observer(&HeadlessBattle::onTurnBegin, this, observer_));
    game->turnEndEvent.attach(shared::bind_observer(&HeadlessBattle::onTurnEnd, this, observer_));
    game->gameStopEvent.attach(shared::bind_observer(&HeadlessBattle::onGameStop, this, observer_));
    engine::Director::getInstance()->getScheduler()->schedule(this, &HeadlessBattle::checkTurnQueue, TickInterval,
                                                              false);
}

HeadlessBattle::~HeadlessBattle() {
    // The scheduler was given this object as its target and must not call into it once it is
    // destroyed.
    engine::Director::getInstance()->getScheduler()->unschedule(this, &HeadlessBattle::checkTurnQueue);
}

void HeadlessBattle::checkTurnQueue(float dt) {
    // Runs ahead of the pause check, so spells keep counting down while the queue waits.
    playSpells(dt);
    // The tick that uses up the pause still returns; the queue moves on the tick after it.
    if (turnDelayLeft_ > 0) {
        turnDelayLeft_ -= dt;
        return;
    }
    if (dal::gGame) dal::gGame->tryExecuteTurnCommand();
}

void HeadlessBattle::playSpells(float dt) {
    for (float& left : spellsPlaying_) left -= dt;
    // Moves the spells with time left to the front: 0.02, -0.01 and 0.03 leave two playing and one
    // ended. Order doesn't matter, as the entries are only times.
    const auto ended = std::partition(spellsPlaying_.begin(), spellsPlaying_.end(), [](float left) { return left > 0; });
    const auto count = std::distance(ended, spellsPlaying_.end());
    // The ended entries go before their finishes are reported, so a spell invoked during a report
    // can be appended without disturbing this step.
    spellsPlaying_.erase(ended, spellsPlaying_.end());
    for (auto i = 0; i < count; ++i) onSpellPlayFinish();
}

void HeadlessBattle::onSpellPlayFinish() {
    // With no current turn there is nothing to credit and the finish is dropped.
    entities::GameCommandTurn* turn = dal::gGame ? dal::gGame->getCurrentTurn() : nullptr;
    if (turn) turn->spellPlayed();
}

void HeadlessBattle::onInvokeSpell(entities::GameSpellInfo*) { spellsPlaying_.push_back(SpellPlayTime); }

void HeadlessBattle::onTurnBegin(std::uint16_t turn, entities::TeamType team) {
    engine::log("battle: turn %u begins, team %u acts", static_cast<unsigned>(turn), static_cast<unsigned>(team));
    turnsBegun.push_back(turn);
}

void HeadlessBattle::onTurnEnd(std::uint16_t turn) {
    engine::log("battle: turn %u played", static_cast<unsigned>(turn));
    turnsEnded.push_back(turn);
    dal::gGame->turnEndReply(turn);
    // The pause starts only after the reply, so the server doesn't wait for it.
    turnDelayLeft_ = TurnDelay;
}

void HeadlessBattle::onGameStop(entities::TeamType winner, bool win, const std::vector<entities::DropItem>& drops) {
    // Copied now: the same step clears the battle once the event is over.
    const entities::GameInfo* info = dal::gGame->gameInfo.get();
    // Without a loaded battle the type stays at its zero value, while the winner, result and drops
    // still come from the event.
    outcome = Outcome{info ? info->gameType : entities::GameType{}, winner, win, drops};
    engine::log("battle: stopped, game type %u, team %u won, %s, %zu drops", static_cast<unsigned>(outcome->gameType),
                static_cast<unsigned>(winner), win ? "won" : "lost", drops.size());
}

}  // namespace scene::game
