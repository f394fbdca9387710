/*
 * Makes an autoreleased item slot, or deletes it and returns null when initialisation fails.
 */
#include "ui/quest/ItemSlot.h"

namespace ui::quest {

ItemSlot* ItemSlot::create(const entities::ItemTpl& tpl, int count) {
    auto* slot = new ItemSlot();
    if (!slot->initItem(tpl, count)) {
        delete slot;
        return nullptr;
    }
    return engine::autoreleased(slot);
}

}  // namespace ui::quest
