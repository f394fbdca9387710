#pragma once

#include <cstdint>
#include <string>

namespace entities {
class ItemTpl;
}

namespace ui::itemeffect {

// What a fly-out shows: the icon of an item template and its kind.
struct ItemData {
    std::string icon;
    int32_t kind = 0;  // 1 for template 1, 2 for template 5, else 0

    static ItemData fromTemplate(const entities::ItemTpl& tpl);
};

}  // namespace ui::itemeffect
