/*
 * Rebuilds one cast spell with its effects from the packet. readFromPacket resolves the spell id
 * to a template, creates a GameSpellInfo with the caster and target masks, and then calls
 * readAction for each announced effect. readAction maps the type byte to a concrete GameActionInfo
 * class and reads just the fields that class has, so its cases must match the packet's layout
 * exactly. The finished actions move into the spell, which the command keeps by one reference
 * until its destructor.
 */
#include "entities/GameCommandInvokeSpell.h"

#include "client/PacketIn.h"
#include "engine/Log.h"
#include "entities/GameActionAddBuffInfo.h"
#include "entities/GameActionAddHpInfo.h"
#include "entities/GameActionAddMpInfo.h"
#include "entities/GameActionRemoveBuffInfo.h"
#include "entities/GameActionRemoveHpInfo.h"
#include "entities/GameActionRemoveMpInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/TemplateLoader.h"

namespace entities {

namespace {

// Serves both mana actions: they carry the same field, but it isn't in their common base, so T
// must be the concrete class.
template <typename T>
std::unique_ptr<GameActionInfo> readMana(client::PacketIn& packet, uint16_t target) {
    auto action = std::make_unique<T>(target);
    action->mana = packet.ReadUShort();
    return action;
}

}  // namespace

GameCommandInvokeSpell::~GameCommandInvokeSpell() {
    if (spell != nullptr) {
        spell->release();
    }
}

bool GameCommandInvokeSpell::readFromPacket(client::PacketIn& packet) {
    const uint16_t caster = packet.ReadUShort();
    const uint16_t target = packet.ReadUShort();
    const uint16_t spellId = packet.ReadUShort();
    const SpellBaseTpl* tpl = gTemplate == nullptr ? nullptr : gTemplate->findSpellBase(spellId);
    // Nothing has been created yet, so spell stays null and the destructor has nothing to release.
    // The action list is left unread.
    if (tpl == nullptr) {
        return false;
    }
    spell = GameSpellInfo::create(*tpl);
    // Pairs with the release in the destructor. As the command holds the spell before any action
    // is read, a read that throws halfway doesn't leak it.
    spell->retain();
    spell->casterMask = caster;
    spell->targetMask = target;
    const uint16_t count = packet.ReadUShort();
    for (uint16_t i = 0; i < count; ++i) {
        const uint16_t actionTarget = packet.ReadUShort();
        const uint8_t type = packet.ReadByte();
        std::unique_ptr<GameActionInfo> action = readAction(packet, actionTarget, type);
        // The length of an unknown action can't be told, so the start of the next one is lost and
        // reading stops here. The actions read so far are kept and the command still succeeds.
        if (action == nullptr) {
            engine::log("unknown spell action type=%u in spell=%u", static_cast<unsigned>(type),
                        static_cast<unsigned>(spellId));
            break;
        }
        spell->actions.push_back(std::move(action));
    }
    return true;
}

// The target mask and type byte have already been taken from the packet by the caller. Returns
// null for a type it doesn't know, without reading further.
std::unique_ptr<GameActionInfo> GameCommandInvokeSpell::readAction(client::PacketIn& packet, uint16_t target,
                                                                   uint8_t type) {
    switch (type) {
    case GameActionInfo::ADD_HP: {
        auto action = std::make_unique<GameActionAddHpInfo>(target);
        action->cureType = CureType(packet.ReadByte());
        action->hpGained = packet.ReadUInt();
        action->shownAmount = packet.ReadUInt();
        return action;
    }
    case GameActionInfo::REMOVE_HP: {
        auto action = std::make_unique<GameActionRemoveHpInfo>(target);
        // Zero sections is valid and gives an action with an empty list.
        const uint16_t sections = packet.ReadUShort();
        for (uint16_t i = 0; i < sections; ++i) {
            GameActionRemoveHpInfo::Section section;
            section.damageType = packet.ReadByte();
            section.hpLost = packet.ReadUInt();
            section.shownAmount = packet.ReadUInt();
            action->sections.push_back(section);
        }
        return action;
    }
    case GameActionInfo::ADD_BUFF: {
        auto action = std::make_unique<GameActionAddBuffInfo>(target);
        action->buffType = GameBuffType(packet.ReadUShort());
        // Read as a signed byte, matching the int8_t turns that GameBuffInfo::addStack takes.
        action->turns = packet.Read<int8_t>();
        return action;
    }
    case GameActionInfo::REMOVE_BUFF: {
        auto action = std::make_unique<GameActionRemoveBuffInfo>(target);
        action->buffType = GameBuffType(packet.ReadUShort());
        return action;
    }
    case GameActionInfo::ADD_MP:
        return readMana<GameActionAddMpInfo>(packet, target);
    case GameActionInfo::REMOVE_MP:
        return readMana<GameActionRemoveMpInfo>(packet, target);
    default:
        return nullptr;
    }
}

}  // namespace entities
