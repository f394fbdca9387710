#pragma once

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Types.h"
#include "shared/function.h"

namespace entities {
class GameActionInfo;
class GameSpellInfo;
namespace spell {
class CommandDoWorkTpl;
class CommandTpl;
struct CommandPosition;
}  // namespace spell
}  // namespace entities

namespace scene::game {

class Creature;
class Game;
namespace spell {
class Command;
}

// One spell of a turn: plays its command tree and applies each of the server's actions once, when
// the commands reach a do-work. Holds its caster and targets while it plays.
class Spell : public engine::Object {
public:
    static constexpr float HpActionGap = 0.2f;

    // Null (logged) without a caster or a target on the field.
    static Spell* createWithSpellInfo(Game& field, entities::GameSpellInfo* info);
    // One action on the creature its mask finds now; hit-point actions show hpDelay apart.
    static void applyAction(Game& field, const entities::GameActionInfo& action,
                            const entities::spell::CommandDoWorkTpl* doWork, float& hpDelay);
    ~Spell() override;

    void cast();
    spell::Command* createCommand(const entities::spell::CommandTpl& tpl);
    engine::Point calculatePosition(const entities::spell::CommandPosition& position, Creature* target = nullptr) const;
    void doWork(const entities::spell::CommandDoWorkTpl* doWork);
    void doWorkSingle(Creature* target, const entities::spell::CommandDoWorkTpl& doWork);
    void finish();
    void finishSingle(Creature* target);
    // Overdue: applies what is left and ends as usual (logged).
    void forceFinish();
    // The field goes: the commands stop, nothing is called back.
    void abandon();

    void setFinishCallback(const shared::function<void()>& callback) { onFinish_ = callback; }
    Game& getField() const { return field_; }
    Creature& getCaster() const { return *caster_; }
    const std::vector<Creature*>& getTargets() const { return targets_; }
    entities::GameSpellInfo* getInfo() const { return info_; }
    bool isFinished() const { return finished_; }

private:
    struct TargetState {
        Creature* creature;
        bool workDone = false;
        bool finished = false;
    };

    Spell(Game& field, Creature& caster, std::vector<Creature*> targets, entities::GameSpellInfo* info);
    void invokeAction(const entities::spell::CommandDoWorkTpl* doWork, std::uint16_t mask);
    void releaseCommands();
    void releaseCreatures();
    TargetState* stateOf(Creature* target);

    Game& field_;
    Creature* caster_;
    std::vector<Creature*> targets_;
    std::vector<TargetState> states_;
    entities::GameSpellInfo* info_;
    std::vector<spell::Command*> commands_;
    shared::function<void()> onFinish_;
    bool finished_ = false;
    bool playerSpell_ = false;
    float hpDelay_ = 0;
};

}  // namespace scene::game
