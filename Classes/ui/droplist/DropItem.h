#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace entities {
class ItemTpl;
}

namespace ui {
class ColorLabel;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::droplist {

// One row of a reward list: the item's cell and its coloured name with the count.
class DropItem : public engine::TableCell {
public:
    static DropItem* create();
    ~DropItem() override;
    bool init() override;

    void setItemTpl(const entities::ItemTpl& tpl, std::uint32_t count);
    void onSlotClick(engine::Object* sender);

    bag::ItemSlot* getSlot() const { return slot; }
    ColorLabel* getNameLabel() const { return nameLabel; }

private:
    bag::ItemSlot* slot = nullptr;
    ColorLabel* nameLabel = nullptr;
};

}  // namespace ui::droplist
