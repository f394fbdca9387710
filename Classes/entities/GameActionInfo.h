/*
 * Base of the spell effects: a type tag tells which concrete class an action is, and the
 * conversion methods return that class, or null when the tag differs.
 */
#pragma once

#include <cstdint>

namespace entities {

class GameActionAddHpInfo;
class GameActionRemoveHpInfo;
class GameActionAddBuffInfo;
class GameActionRemoveBuffInfo;
class GameActionAddMpInfo;
class GameActionRemoveMpInfo;

// What one spell does to one target.
class GameActionInfo {
public:
    enum Type : int32_t { ADD_HP = 1, REMOVE_HP = 2, ADD_BUFF = 3, REMOVE_BUFF = 4, ADD_MP = 5, REMOVE_MP = 6 };

    GameActionInfo(int32_t type, uint16_t target) : actionType(type), targetMask(target) {}
    // Virtual because actions are owned, and so deleted, through pointers to this base.
    virtual ~GameActionInfo() = default;
    GameActionInfo(const GameActionInfo&) = delete;
    GameActionInfo& operator=(const GameActionInfo&) = delete;

    const GameActionAddHpInfo* toAddHp() const;
    const GameActionRemoveHpInfo* toRemoveHp() const;
    const GameActionAddBuffInfo* toAddBuff() const;
    const GameActionRemoveBuffInfo* toRemoveBuff() const;
    const GameActionAddMpInfo* toAddMp() const;
    const GameActionRemoveMpInfo* toRemoveMp() const;

    // Constant because the conversions rely on it matching the object's real class.
    const int32_t actionType;
    uint16_t targetMask;
};

}  // namespace entities
