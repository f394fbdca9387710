#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "entities/GameActionRemoveHpInfo.h"
#include "entities/Enums.h"
#include "entities/GameEnums.h"
#include "scene/game/DepthOrder.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace engine {
class Animation;
class Array;
class Label;
class Sprite;
}  // namespace engine

namespace entities {
class GameCreatureInfo;
namespace spell {
class CommandDoWorkTpl;
}
}  // namespace entities

namespace scene::game {

class Game;
class GameBuffShuffler;
class HpBar;
class Monster;
class Player;
class Soldier;
class Spell;

// A figure on the battle field mirroring one creature record of the battle service: body, shadow,
// hp bar, name, target marker and buff icons; it plays motions by name, shows hit-point changes as
// floating numbers, starts its queued spell in its side's turn and leaves the field when it dies.
class Creature : public engine::Node {
public:
    static constexpr int MotionTag = 555;
    static constexpr float BornDistance = 700;
    static constexpr float BodyFadeDelay = 0.8f;

    Creature(Game& field, entities::GameCreatureInfo* info);
    ~Creature() override;

    virtual bool initWithBody(const char* bodyName);
    virtual void setHpBarVisible(bool visible);
    virtual bool pushMotion(const char* name, const shared::function<void(int)>& onFrame,
                            const shared::function<void()>& onEnd, float duration, float holdDuration, bool revert);
    virtual bool pushMotion(const char* name, bool loop, float duration, float holdDuration, bool revert);
    virtual void revertMotion();
    virtual void pauseMotion();
    virtual void resumeMotion();
    virtual void die();
    virtual void onTurn(std::uint16_t turn);
    virtual void onGameStop(entities::TeamType) {}
    virtual void onBuffChange();
    virtual void onBuffAdd(entities::GameBuffType type);
    virtual void onBuffRemove(entities::GameBuffType type);
    virtual void onRealRemoveHp() {}

    void setPosition(const engine::Point& position) override;
    void onEnter() override;
    void onExit() override;

    void bornRush(const engine::Point& point);
    void changeGrid(entities::GameGridType grid, const engine::Point& point);
    void goBack(float duration);
    void addHp(std::uint32_t gain, std::uint32_t shown, entities::CureType cure, float delay);
    void removeHp(std::uint32_t loss, std::uint32_t shown, entities::DamageType flags, bool hurtMotion);
    void removeHp(const std::vector<entities::GameActionRemoveHpInfo::Section>& sections, float delay);
    void beatBack(const entities::spell::CommandDoWorkTpl& doWork);
    void attackSelect(bool on);
    void initHpAndMaxHp(std::uint32_t hp, std::uint32_t maxHp);
    Player* toPlayer();
    Monster* toMonster();
    Soldier* toSoldier();
    void onSpellPlayFinish();
    void delayCastSpell(float);
    void removeBody(float);

    // grid + team × 0x4000, as the commands name a creature.
    std::uint16_t getMask() const;
    std::uint32_t getTeam() const;
    entities::GameCreatureInfo* getInfo() const { return info_; }
    Game& getField() const { return field_; }
    std::uint32_t getHp() const { return hp_; }
    std::uint32_t getMaxHp() const { return maxHp_; }
    // Whole percent of the hit points shown: a maximum of 0 counts empty, values above it full.
    static std::uint16_t percentOf(std::uint32_t hp, std::uint32_t maxHp);
    Spell* getCurrentSpell() const { return spell_; }
    const std::string& getBodyName() const { return bodyName_; }
    engine::Node* getBody() const;

    // Alive while this creature is: what displays that do not own it hold.
    shared::Observer* token() const { return observer_.observer(); }

    shared::Event<void(Creature*)> hpEvent;

protected:
    // The cached motion "<folder>/<name>/game/<motion>", or null (logged).
    static engine::Animation* findMotion(const char* folder, const std::string& name, const char* motion);
    // Applies the duration to the shared animation; a hold gives a copy whose last frame lasts longer.
    static engine::Animation* prepareAnimationData(engine::Animation* animation, float duration, float holdDuration);
    void setNameText(const std::string& name, unsigned level);
    // A label of digits from a glyph sheet (an empty node when the sheet is missing).
    static engine::Node* createNumber(const std::string& text, const char* sheet);
    void floatLabel(engine::Node* label, float x, float rise, float delay);

    Game& field_;
    entities::GameCreatureInfo* info_;
    engine::Label* nameLabel_ = nullptr;
    engine::Sprite* body_ = nullptr;
    std::string bodyName_;
    engine::Point home_;
    HpBar* hpBar_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    GameBuffShuffler* shuffler_ = nullptr;
    std::uint32_t maxHp_ = 100;
    std::uint32_t hp_ = 100;
    Spell* spell_ = nullptr;
    engine::Array* removed_ = nullptr;
    bool standing_ = false;
    DepthOrder depth_;
    shared::AutoObserver observer_;

private:
    void bornRushEnd();
    engine::Node* damageLabel(std::uint32_t shown, entities::DamageType flags);
    // Queued spells of turns already begun were settled by the field: they never block.
    void dropStaleSpells(std::uint16_t turn);
};

}  // namespace scene::game
