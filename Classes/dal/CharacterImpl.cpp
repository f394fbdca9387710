/*
 * Forwards the VIP timer's tick to the current character, if one exists.
 */
#include "dal/CharacterImpl.h"

#include "dal/Character.h"

namespace dal {

void CharacterImpl::checkVipExpire(float) {
    if (gCharacter) gCharacter->checkVipExpire();
}

}  // namespace dal
