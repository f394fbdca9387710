#pragma once

#include <cstdint>

namespace entities {

class ItemTpl;

// A prize of the magic-egg event: an egg on offer, a prize gained or one of the last break.
struct MagicalEggPrize {
    const ItemTpl* tpl = nullptr;  // null for an id the item table does not know
    uint32_t count = 0;
    bool flag = false;  // an egg's featured state
};

}  // namespace entities
