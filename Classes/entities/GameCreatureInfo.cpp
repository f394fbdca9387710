/*
 * Keeps a fighter's buffs and its queue of spells waiting to play. Buffs gain stacks through
 * addBuff and lose them as turnUpdateBuff counts their turns down. The queue is first in, first
 * out and owns one reference per spell, taken in pushSpell and given up in popSpell or the
 * destructor.
 */
#include "entities/GameCreatureInfo.h"

#include <algorithm>

#include "entities/GameCreatureMonsterInfo.h"
#include "entities/GameCreaturePlayerInfo.h"
#include "entities/GameCreatureSoldierInfo.h"
#include "entities/GameSpellInfo.h"

namespace entities {

GameCreatureInfo::~GameCreatureInfo() {
    for (GameSpellInfo* spell : spellsToPlay_) {
        spell->release();
    }
}

bool GameCreatureInfo::addBuff(GameBuffType type, uint8_t turns) {
    auto it = std::find_if(buffs.begin(), buffs.end(), [&](const GameBuffInfo& b) { return b.type == type; });
    if (it != buffs.end()) {
        bool isNew = false;
        it->addStack(static_cast<int8_t>(turns), &isNew);
        return false;
    }
    GameBuffInfo buff;
    buff.type = type;
    buff.addStack(static_cast<int8_t>(turns), nullptr);
    buffs.push_back(buff);
    return true;
}

bool GameCreatureInfo::removeBuff(GameBuffType type) {
    auto it = std::find_if(buffs.begin(), buffs.end(), [&](const GameBuffInfo& b) { return b.type == type; });
    if (it == buffs.end()) {
        return false;
    }
    buffs.erase(it);
    return true;
}

// With turns 1 and 3 on two active stacks, one call leaves 0 and 2 with one stack; two more calls
// end the buff.
bool GameCreatureInfo::turnUpdateBuff(std::vector<GameBuffType>& ended) {
    bool anyChanged = false;
    for (auto it = buffs.begin(); it != buffs.end();) {
        bool changed = false;
        for (int8_t& turns : it->turns) {
            // A slot at 0 has already run out and must not lower activeStacks again.
            if (turns <= 0) {
                continue;
            }
            changed = true;
            if (--turns == 0 && it->activeStacks > 0) {
                --it->activeStacks;
            }
        }
        anyChanged = anyChanged || changed;
        if (changed && it->activeStacks == 0) {
            ended.push_back(it->type);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = buffs.erase(it);
        } else {
            ++it;
        }
    }
    return anyChanged;
}

void GameCreatureInfo::pushSpell(GameSpellInfo* spell) {
    spell->retain();
    spellsToPlay_.push_back(spell);
}

GameSpellInfo* GameCreatureInfo::popSpell() {
    if (spellsToPlay_.empty()) {
        return nullptr;
    }
    GameSpellInfo* spell = spellsToPlay_.front();
    spellsToPlay_.pop_front();
    // Drops the queue's reference later, not now; a caller that keeps the spell must retain it.
    spell->autorelease();
    return spell;
}

// The cast is unchecked, so only the matching subclass may pass this creature type to the
// constructor.
GameCreatureMonsterInfo* GameCreatureInfo::toMonster() {
    return creatureType == CREATURE_MONSTER ? static_cast<GameCreatureMonsterInfo*>(this) : nullptr;
}

GameCreatureSoldierInfo* GameCreatureInfo::toSoldier() {
    return creatureType == CREATURE_SOLDIER ? static_cast<GameCreatureSoldierInfo*>(this) : nullptr;
}

GameCreaturePlayerInfo* GameCreatureInfo::toPlayer() {
    return creatureType == CREATURE_PLAYER ? static_cast<GameCreaturePlayerInfo*>(this) : nullptr;
}

}  // namespace entities
