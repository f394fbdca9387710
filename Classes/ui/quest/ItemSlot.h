#pragma once

#include "ui/activeext/ItemSlot.h"

namespace ui::quest {

// One item of the daily ladder's next tier: the item with its count; a touch shows its tip.
class ItemSlot : public activeext::ItemSlot {
public:
    static ItemSlot* create(const entities::ItemTpl& tpl, int count);
};

}  // namespace ui::quest
