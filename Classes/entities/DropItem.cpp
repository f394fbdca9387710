/*
 * Tests for a shared profession bit: profession 2 passes mask 3 but fails mask 5.
 */
#include "entities/DropItem.h"

#include "dal/Character.h"

namespace entities {

bool DropItem::checkNeedProfession() const {
    if (dal::gCharacter == nullptr) {
        return false;
    }
    return (dal::gCharacter->selfInfo.profession & needProfession) != 0;
}

}  // namespace entities
