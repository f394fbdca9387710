/*
 * Builds a creature from the packet. readFromPacket takes the fields common to all kinds first,
 * then lets the kind byte choose between readPlayer and readCreature for the rest, and copies the
 * common fields into the new object. Soldiers and monsters need their template from gTemplate,
 * while a player is described by the packet itself, including a spell bar read entry by entry.
 */
#include "entities/GameCommandCreatureUpdate.h"

#include "client/PacketIn.h"
#include "engine/Log.h"
#include "entities/GameCreatureMonsterInfo.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/GameCreatureSoldierInfo.h"
#include "entities/TemplateLoader.h"

namespace entities {

namespace {

SpellbarItmeInfo readBarEntry(client::PacketIn& packet, uint16_t spellId) {
    SpellbarItmeInfo entry;
    // An empty entry is only its zero id: no two numbers follow, and reading them would consume
    // the next entry's bytes.
    if (spellId == 0) {
        return entry;
    }
    const uint16_t first = packet.ReadUShort();
    const uint16_t second = packet.ReadUShort();
    // The lookup comes after both reads, so an unknown or passive spell leaves the entry empty but
    // the packet at the right place.
    const SpellTpl* spell = gTemplate == nullptr ? nullptr : gTemplate->findSpell(spellId);
    if (spell != nullptr && !spell->passive) {
        // The packet's order is swapped here: the second number read goes before the first.
        entry = {spell, second, first};
    }
    return entry;
}

}  // namespace

GameCommandCreatureUpdate::~GameCommandCreatureUpdate() {
    if (creature != nullptr) {
        creature->release();
    }
}

bool GameCommandCreatureUpdate::readFromPacket(client::PacketIn& packet) {
    const uint8_t team = packet.ReadByte();
    const uint16_t grid = packet.ReadUShort();
    const uint32_t maxHp = packet.ReadUInt();
    const uint32_t hp = packet.ReadUInt();
    const uint8_t type = packet.ReadByte();
    GameCreatureInfo* made = type == CREATURE_PLAYER ? readPlayer(packet, hp, maxHp) : readCreature(type, packet);
    if (made == nullptr) {
        return false;
    }
    made->team = team;
    made->grid = grid;
    made->maxHp = maxHp;
    made->hp = hp;
    // No retain is needed: the reference that came with new is the one the destructor releases.
    creature = made;
    return true;
}

GameCreatureInfo* GameCommandCreatureUpdate::readCreature(uint8_t type, client::PacketIn& packet) {
    if (type == CREATURE_SOLDIER) {
        // Both fields are read before the lookup. A missing army or a null gTemplate gives null,
        // which makes readFromPacket return false.
        const uint8_t armyType = packet.ReadByte();
        const uint16_t level = packet.ReadUShort();
        const ArmyTpl* army = gTemplate == nullptr ? nullptr : gTemplate->findArmy(ArmyType(armyType));
        return army == nullptr ? nullptr : new GameCreatureSoldierInfo(*army, level);
    }
    if (type == CREATURE_MONSTER) {
        const uint32_t monsterId = packet.ReadUInt();
        if (gTemplate == nullptr) {
            return nullptr;
        }
        auto found = gTemplate->monsters().find(monsterId);
        return found == gTemplate->monsters().end() ? nullptr : new GameCreatureMonsterInfo(*found->second);
    }
    return nullptr;
}

// hp and maxHp serve only the log line here; readFromPacket stores them in the creature
// afterwards.
GameCreaturePlayerInfo* GameCommandCreatureUpdate::readPlayer(client::PacketIn& packet, uint32_t hp, uint32_t maxHp) {
    auto* player = new GameCreaturePlayerInfo();
    try {
        player->uid = packet.ReadUInt();
        player->area = packet.ReadUShort();
        player->extra = packet.ReadUShort();
        engine::log("creature update type=%u, hp=%d, maxHp=%u, uid=%u, area=%u", static_cast<unsigned>(CREATURE_PLAYER),
                    static_cast<int>(hp), maxHp, player->uid, static_cast<unsigned>(player->area));
        player->publicInfo.readBaseFromPacket(packet);
        const uint16_t count = packet.ReadUShort();
        for (uint16_t i = 0; i < count; ++i) {
            const uint8_t slot = packet.ReadByte();
            const uint16_t spellId = packet.ReadUShort();
            // Slots may come in any order or with gaps: slot 3 on an empty bar grows it to 4
            // entries, the others staying empty. A repeated slot keeps its last entry.
            if (player->spellBar.size() <= slot) {
                player->spellBar.resize(slot + 1u);
            }
            player->spellBar[slot] = readBarEntry(packet, spellId);
        }
    } catch (...) {
        player->release();  // a short packet must not leak the half-read creature
        throw;
    }
    return player;
}

}  // namespace entities
