#pragma once

#include <cstdint>

#include "ui/bag/ItemSlot.h"

namespace engine {
class Sprite;
}

namespace entities {
class ItemPropGemstoneTpl;
}

namespace ui::workshop {

// A target cell of the change panel: the gemstone of one kind it offers, with the kind's label.
class ChangeItem : public bag::ItemSlot {
public:
    static ChangeItem* create();
    bool init() override;

    // Null offers nothing and empties the cell.
    void offer(const entities::ItemPropGemstoneTpl* gem);
    std::uint32_t getOfferedTplid() const { return offeredTplid; }
    engine::Sprite* getKindLabel() const { return kindLabel; }

private:
    void refreshKindLabel();

    engine::Sprite* kindLabel = nullptr;
    std::uint32_t offeredTplid = 0;
};

}  // namespace ui::workshop
