#pragma once

#include <cstdint>

namespace entities {

class ItemTpl;

// A reward line of drop lists, battles, gifts and shops; copied by value.
struct DropItem {
    const ItemTpl* tpl = nullptr;
    uint32_t count = 0;
    int32_t needProfession = 7;  // profession bits; 7 = everybody
};

}  // namespace entities
