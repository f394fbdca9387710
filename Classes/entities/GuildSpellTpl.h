#pragma once

#include <cstdint>

#include "entities/HoroscopeTpl.h"

namespace entities {

// A guild spell at one level, as the spell hall offers or has taught it.
struct GuildSpellTpl {
    const GuildLevelTpl* level = nullptr;  // never null
    uint8_t kind = 0;  // a GuildUpgrade, 6 to 11
    bool learnable = false;
};

}  // namespace entities
