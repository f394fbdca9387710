#pragma once

#include <cstdint>

namespace entities {

class ItemTpl;

// An item and its count, as a blessing rewards it.
struct GuildItemInfo {
    const ItemTpl* tpl = nullptr;  // null when the store does not know it
    uint32_t count = 0;
};

}  // namespace entities
