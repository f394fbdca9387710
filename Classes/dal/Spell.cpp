/*
 * Sends the skill and spell bar requests and holds the state the server reports back. The request
 * methods change nothing here; the two handlers replace the state as a whole and then raise their
 * event. Skill ids are resolved through the templates by the character's profession, so gCharacter
 * and the template data must be in place before a skill update arrives.
 */
#include "dal/Spell.h"

#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/SkillItemTpl.h"
#include "entities/TemplateLoader.h"

namespace dal {

Spell* gSpell = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_ADD_POINT = 31,
    CS_SWITCH = 32,
    CS_REBUILD = 33,
    CS_ENABLE_DOUBLE = 34,
    SC_SPELL_UPDATE = 35,
    SC_SPELL_BAR_UPDATE = 36,
    CS_SPELL_BAR_SET = 37,
};

// u16 n and n skill ids; ids without an entry for the profession are left out, and of two
// entries on one grid the first stays.
Spell::SkillMap readSkills(client::PacketIn& packet) {
    const auto role = static_cast<std::uint8_t>(gCharacter->selfInfo.profession);
    Spell::SkillMap skills;
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const entities::SkillItemTpl* skill = entities::gTemplate->findSkill(role, packet.ReadUShort());
        // The map holds pointers to template entries and does not own them.
        if (skill) skills.try_emplace(skill->gridId, skill);
    }
    return skills;
}

}  // namespace

Spell::Spell() { gSpell = this; }

Spell::~Spell() { gSpell = nullptr; }

bool Spell::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_SPELL_BAR_UPDATE, shared::bind(&Spell::handleSpellBarUpdate, this));
    session->registerHandler(SC_SPELL_UPDATE, shared::bind(&Spell::handleSpellUpdate, this));
    return true;
}

void Spell::spellAddpoint(std::uint16_t id) { sendRequest(CS_ADD_POINT, id); }

void Spell::spellSwitch() { sendRequest(CS_SWITCH); }

void Spell::spellRebuild() { sendRequest(CS_REBUILD); }

void Spell::spellEnableDouble() { sendRequest(CS_ENABLE_DOUBLE); }

// The slot goes out as one byte and the id as two, following the parameter types.
void Spell::spellBarSet(std::uint8_t slot, std::uint16_t id) { sendRequest(CS_SPELL_BAR_SET, slot, id); }

void Spell::handleSpellUpdate(client::PacketIn& packet) {
    const bool twoSets = packet.ReadByte() == 1;
    const std::uint8_t set = packet.ReadByte();
    const std::uint16_t points = packet.ReadUShort();
    // Two lists of the same form follow each other, learned skills first. Both are read before a
    // member is assigned, so a short body changes nothing.
    auto learned = readSkills(packet);
    auto next = readSkills(packet);
    doubleEnabled = twoSets;
    currentSet = set;
    skillPoints = points;
    learnedSkills = std::move(learned);
    nextSkills = std::move(next);
    spellUpdateEvent.trigger();
}

void Spell::handleSpellBarUpdate(client::PacketIn& packet) {
    spellBar = packet.ReadList<std::uint16_t>();
    spellBarEvent.trigger();
}

}  // namespace dal
