#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Object.h"
#include "entities/GameBuffInfo.h"
#include "entities/GameEnums.h"

namespace entities {

class GameSpellInfo;
class GameCreatureMonsterInfo;
class GameCreatureSoldierInfo;
class GameCreaturePlayerInfo;

// A fighter on the battle grid; the battle service and the commands retain it.
class GameCreatureInfo : public engine::Object {
public:
    explicit GameCreatureInfo(int32_t type) : creatureType(type) {}
    ~GameCreatureInfo() override;

    // True when the buff is new; false when an existing entry took the stack.
    bool addBuff(GameBuffType type, uint8_t turns);
    bool removeBuff(GameBuffType type);
    // One turn passes; the types of buffs that ended are appended. True when any stack changed.
    bool turnUpdateBuff(std::vector<GameBuffType>& ended);

    // Queues a spell to play (retained).
    void pushSpell(GameSpellInfo* spell);
    // The front of the queue, autoreleased; null when empty.
    GameSpellInfo* popSpell();
    size_t spellCount() const { return spellsToPlay_.size(); }
    // The next spell to play, or null; still queued.
    GameSpellInfo* frontSpell() const { return spellsToPlay_.empty() ? nullptr : spellsToPlay_.front(); }

    GameCreatureMonsterInfo* toMonster();
    GameCreatureSoldierInfo* toSoldier();
    GameCreaturePlayerInfo* toPlayer();

    const int32_t creatureType;  // a CreatureType
    int32_t grid = 0;
    int32_t team = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    std::vector<GameBuffInfo> buffs;

private:
    std::deque<GameSpellInfo*> spellsToPlay_;
};

}  // namespace entities
