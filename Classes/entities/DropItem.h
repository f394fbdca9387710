#pragma once

#include <cstdint>

namespace entities {

class ItemTpl;

// A reward line of drop lists, battles, gifts and shops; copied by value.
struct DropItem {
    const ItemTpl* tpl = nullptr;
    uint32_t count = 0;
    int32_t needProfession = 7;  // profession bits; 7 = everybody

    // Whether the logged-in character's profession may use it; false when nobody is logged in.
    bool checkNeedProfession() const;
};

}  // namespace entities
