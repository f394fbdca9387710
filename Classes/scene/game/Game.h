#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "entities/DropItem.h"
#include "entities/GameBuffInvokeInfo.h"
#include "entities/Enums.h"
#include "entities/GameEnums.h"
#include "entities/GameSpellCastInfo.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"

namespace engine {
class Animation;
class Array;
class Sprite;
}  // namespace engine

namespace entities {
class GameActionInfo;
class GameCreatureInfo;
class GameCreatureMonsterInfo;
class GameCreaturePlayerInfo;
class GameCreatureSoldierInfo;
class GameSpellInfo;
}  // namespace entities

namespace scene::game {

class Creature;
class GameScript;
class Monster;
class Player;
class Spell;
class UIGlobalDamageRate;
class UISettlement;

// The battle field: both teams' creatures on a fixed grid, driven by the battle service's
// commands, and the loop that plays each turn, answers it and leaves after the stop. The client
// computes nothing; every number comes from the server.
class Game : public engine::Layer {
public:
    static constexpr std::size_t SlotCount = 12;
    static constexpr float TickInterval = 0.01f;
    static constexpr float SpellGap = 0.35f;
    static constexpr float TurnDelay = 0.7f;
    static constexpr float StopDelay = 1.0f;
    static constexpr float SettlementDelay = 0.7f;
    static constexpr float WinLeaveDelay = 2.3f;
    static constexpr float LossLeaveDelay = 1.5f;
    // A spell still playing this long after its turn began applies what is left and ends.
    static constexpr float SpellTimeout = 12.0f;
    static constexpr int SettlementZ = 1000;
    static constexpr int EffectZ = 999;
    static constexpr int DarkZ = -999;
    static constexpr int BackgroundZ = -1000;

    static Game* createWithDefaultType(entities::GameType type);
    ~Game() override;
    virtual bool initWithDefaultType(entities::GameType type);
    void onEnter() override;

    // The slot of a grid; none (logged) for a team other than 1 and 2 or not exactly one grid bit.
    static std::optional<std::size_t> gridToIndex(std::uint32_t team, std::uint32_t grid);
    // Relative to the field's centre; team 1 mirrors team 2.
    static engine::Point gridToPosition(std::uint32_t team, std::uint32_t grid);
    engine::Point getTeamCenterPosition(std::uint32_t team) const;
    // A picture by frame name, else by file; an empty sprite when neither loads.
    static engine::Sprite* createSprite(const std::string& name);
    // A name that may become part of a path: short, relative, without "..", "\" or control bytes.
    static bool isPlainName(const std::string& name);

    void onCreatureAdd(entities::GameCreatureInfo* info);
    Creature* createMonster(entities::GameCreatureMonsterInfo* info);
    Creature* createSoldier(entities::GameCreatureSoldierInfo* info);
    Creature* createPlayer(entities::GameCreaturePlayerInfo* info);
    void replaceCreature(Creature* creature);
    void onCreatureRemove(Creature* creature);
    void onCreaturePosUpdate(entities::TeamType team, entities::GameGridType from, entities::GameGridType to);
    Creature* findCreature(std::uint32_t team, std::uint32_t grid) const;
    Creature* selectOneByMask(std::uint16_t mask) const;
    std::vector<Creature*> selectByMask(std::uint16_t mask) const;

    void onInvokeBuff(const entities::GameBuffInvokeInfo& info);
    void onRemoveBuff(std::uint16_t mask, entities::GameBuffType type);
    void onCastSpell(const entities::GameSpellCastInfo& info);
    void onInvokeSpell(entities::GameSpellInfo* spell);
    void onGameWaveUpdate() {}

    void preloadEffect(const std::string& name);
    static void cleanupEffect(const std::string& name);
    engine::Animation* createEffect(const std::string& name);
    void shake(float duration, float amplitude, float decay);
    // A black sheet twice the window over the background, under the creatures, for a while.
    void darken(std::uint8_t opacity, float duration);
    bool getGuildState() const;

    void checkTurnQueue(float dt);
    void onTurnBegin(std::uint16_t turn, entities::TeamType team);
    void onTurnEnd(std::uint16_t turn);
    void onGameStop(entities::TeamType winner, bool win, const std::vector<entities::DropItem>& drops);
    void onSpellPlayFinish(Spell* spell);
    // A creature built a spell of the running turn: the field sees it to its end.
    void onSpellStarted(Spell* spell);
    void doStop(float);
    void showSettlementUI(float);
    void leaveGame(float);
    void restartGame();
    void delayInit(float);

    std::vector<Creature*> creatures;  // retained, by slot
    engine::Sprite* background = nullptr;
    entities::TeamType actingTeam = entities::TEAM_1;
    Player* hero = nullptr;
    Monster* boss = nullptr;
    entities::TeamType winner = entities::TEAM_NONE;
    std::vector<entities::DropItem> drops;
    bool win = false;
    bool stopped = false;
    GameScript* script = nullptr;
    UISettlement* settlement = nullptr;
    entities::GameType gameType{};
    float baseY = 0;
    engine::Array* removed = nullptr;
    float turnDelay = 0;
    shared::Event<void()> heroEvent;
    shared::Event<void()> bossEvent;
    shared::Event<void()> leaveEvent;
    // The field was cleared for a new start: displays of the last fight reset.
    shared::Event<void()> restartEvent;

private:
    void reset();
    void clearAll();
    // The background and the damage-rate label of the battle type.
    void dressForType();
    void attachToService();
    // Spells of the turn that no creature plays apply at once and count as played.
    void settleUnstartedSpells(std::uint16_t turn);
    // The own hero's cast of a spell that never played still invokes and finishes: the bar stops
    // casting and the server gets its acknowledgement.
    void settleOwnCast(const entities::GameSpellInfo& info);
    void finishOverdueSpells();
    void cancelPendingSteps();
    void reportHpToScript();
    void releaseTurnSpells();

    std::vector<entities::GameSpellInfo*> turnSpells_;  // retained: invoked, not yet settled
    std::vector<Spell*> playing_;                       // retained: built and not finished
    UIGlobalDamageRate* damageRate_ = nullptr;
    std::set<std::string> preloaded_;  // effect files loaded by this field
    float turnElapsed_ = 0;
    bool turnRunning_ = false;
    shared::AutoObserver observer_;
};

}  // namespace scene::game
