#pragma once

#include <cstdint>
#include <string>

namespace entities {

class ItemTpl;

// A prize some player won at the magic egg, for the lucky list.
struct MagicalEggLucky {
    const ItemTpl* tpl = nullptr;
    uint32_t count = 0;
    uint32_t value = 0;
    std::string name;
};

}  // namespace entities
