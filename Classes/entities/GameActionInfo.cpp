/*
 * Turns a GameActionInfo pointer into its concrete class without RTTI, by comparing the stored
 * actionType with the tag that the class's constructor passes to the base.
 */
#include "entities/GameActionInfo.h"

#include "entities/GameActionAddBuffInfo.h"
#include "entities/GameActionAddHpInfo.h"
#include "entities/GameActionAddMpInfo.h"
#include "entities/GameActionRemoveBuffInfo.h"
#include "entities/GameActionRemoveHpInfo.h"
#include "entities/GameActionRemoveMpInfo.h"

namespace entities {

namespace {

// T and type must belong together, since static_cast checks nothing at run time. An ADD_MP action
// (5) asked for as REMOVE_MP (6) gives null, but a mismatched pair in a call would return a
// pointer to the wrong class.
template <typename T>
const T* downCast(const GameActionInfo* action, int32_t type) {
    return action->actionType == type ? static_cast<const T*>(action) : nullptr;
}

}  // namespace

const GameActionAddHpInfo* GameActionInfo::toAddHp() const { return downCast<GameActionAddHpInfo>(this, ADD_HP); }
const GameActionRemoveHpInfo* GameActionInfo::toRemoveHp() const {
    return downCast<GameActionRemoveHpInfo>(this, REMOVE_HP);
}
const GameActionAddBuffInfo* GameActionInfo::toAddBuff() const {
    return downCast<GameActionAddBuffInfo>(this, ADD_BUFF);
}
const GameActionRemoveBuffInfo* GameActionInfo::toRemoveBuff() const {
    return downCast<GameActionRemoveBuffInfo>(this, REMOVE_BUFF);
}
const GameActionAddMpInfo* GameActionInfo::toAddMp() const { return downCast<GameActionAddMpInfo>(this, ADD_MP); }
const GameActionRemoveMpInfo* GameActionInfo::toRemoveMp() const {
    return downCast<GameActionRemoveMpInfo>(this, REMOVE_MP);
}

}  // namespace entities
