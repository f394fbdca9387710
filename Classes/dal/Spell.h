#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
struct SkillItemTpl;
}

namespace dal {

// The learned skills and those that can be raised now, the skill points, the double skill set
// and the spell bar.
class Spell : public ComponentBase {
public:
    // By grid id, the skill entries of the character's profession.
    using SkillMap = std::map<std::uint16_t, const entities::SkillItemTpl*>;

    Spell();
    ~Spell() override;
    bool init() override;

    void spellAddpoint(std::uint16_t id);
    // Switches the skill set.
    void spellSwitch();
    // Gives the skill points back.
    void spellRebuild();
    // Opens the second skill set.
    void spellEnableDouble();
    // Spell 0 clears the slot.
    void spellBarSet(std::uint8_t slot, std::uint16_t id);

    shared::Event<void()> spellUpdateEvent;
    shared::Event<void()> spellBarEvent;

    bool doubleEnabled = false;
    std::uint8_t currentSet = 0;  // 1: the second set
    std::uint16_t skillPoints = 0;
    std::vector<std::uint16_t> spellBar;
    SkillMap learnedSkills;
    SkillMap nextSkills;

private:
    void handleSpellBarUpdate(client::PacketIn& packet);
    void handleSpellUpdate(client::PacketIn& packet);
};

extern Spell* gSpell;

}  // namespace dal
