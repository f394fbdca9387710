/*
 * Adds to Creature what a hero needs, and overrides its motion and life cycle hooks so that the
 * weapon sprite and the casting state keep in step with the body. Callers report a spell in the
 * order cast, invoke, finish, and each step sends its event with the spell id. After creation mana
 * changes through addMp and removeMp, which hold it between 0 and MaxMp.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/game/Creature.h"

namespace entities {
class GameCreaturePlayerInfo;
class SpellTpl;
}  // namespace entities

namespace scene::game {

// A hero: body and weapon, mana, the casting pose with its spell icon and effect. The own hero
// marks its targets, shows the spell title and acknowledges each spell it played.
class Player : public Creature {
public:
    static constexpr std::uint16_t MaxMp = 100;

    // Autoreleased; null when initWithPlayerInfo fails.
    static Player* createWithPlayerInfo(Game& field, entities::GameCreaturePlayerInfo* info);
    ~Player() override;
    bool initWithPlayerInfo();

    void setHpBarVisible(bool visible) override;
    bool pushMotion(const char* name, const shared::function<void(int)>& onFrame, const shared::function<void()>& onEnd,
                    float duration, float holdDuration, bool revert) override;
    bool pushMotion(const char* name, bool loop, float duration, float holdDuration, bool revert) override;
    void revertMotion() override;
    void pauseMotion() override;
    void resumeMotion() override;
    void die() override;
    void onGameStop(entities::TeamType winner) override;
    void onRealRemoveHp() override;
    void onEnter() override;
    void onExit() override;

    void onCastSpell(const entities::SpellTpl& spell, const std::vector<Creature*>& targets);
    // This and onFinishSpell do nothing unless given the spell that was cast last.
    void onInvokeSpell(const entities::SpellTpl& spell);
    void onFinishSpell(const entities::SpellTpl& spell);
    void addMp(std::uint16_t n);
    void removeMp(std::uint16_t n);
    void saveSelectedTarget(const std::vector<Creature*>& targets);
    void clearSelectedTarget();
    // Plays the animation on the weapon as the body plays its motion.
    void replaceMotion(engine::Animation* animation, bool loop, bool revert);

    entities::GameCreaturePlayerInfo& getPlayerInfo() const;
    bool isOwnHero() const;
    std::uint16_t getMp() const { return mp_; }
    std::uint16_t getCastingSpell() const { return castingSpell_; }
    bool isPreparing() const { return preparing_; }

    // Sent after the new mana is stored, so listeners can read it with getMp.
    shared::Event<void()> mpEvent;
    shared::Event<void(std::uint16_t)> castEvent;
    shared::Event<void(std::uint16_t)> invokeEvent;
    shared::Event<void(std::uint16_t)> finishEvent;
    // Sent by die.
    shared::Event<void()> offlineEvent;

private:
    using Creature::Creature;
    void weaponMotion(const char* name, float duration, float holdDuration, bool loop);
    void hideCasting();

    engine::Sprite* vipIcon_ = nullptr;
    // Empty when no weapon is shown; weaponMotion then does nothing.
    std::string weaponName_;
    engine::Sprite* weapon_ = nullptr;
    std::uint16_t mp_ = 0;
    engine::Sprite* spellIcon_ = nullptr;
    engine::Sprite* castingEffect_ = nullptr;
    // Set from cast to finish, otherwise 0.
    std::uint16_t castingSpell_ = 0;
    // True from cast to invoke, which is shorter than castingSpell_ is set.
    bool preparing_ = false;
    // Each entry holds a reference that clearSelectedTarget releases.
    std::vector<Creature*> selectedTargets_;
};

}  // namespace scene::game
