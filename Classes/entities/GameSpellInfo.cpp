/*
 * Creates spell casts; a caller must retain one to keep it, and the template must outlive it.
 */
#include "entities/GameSpellInfo.h"

namespace entities {

GameSpellInfo* GameSpellInfo::create(const SpellBaseTpl& spell) {
    auto* info = new GameSpellInfo();
    info->spell = &spell;
    info->autorelease();
    return info;
}

}  // namespace entities
