#pragma once

#include "ui/bag/ItemSlot.h"

namespace engine {
class Sprite;
}

namespace ui::workshop {

// A cell of the workshop's item list: an item slot that marks worn equipment.
class WorkshopItemCell : public bag::ItemSlot {
public:
    static WorkshopItemCell* create();

    void setEquipIcon(bool worn);
    bool isEquipIconShown() const;

private:
    engine::Sprite* equipIcon = nullptr;
};

}  // namespace ui::workshop
