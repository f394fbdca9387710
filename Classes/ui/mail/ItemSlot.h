#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace entities {
class ItemTpl;
}
namespace ui::bag {
class ItemSlot;
}

namespace ui::mail {

// One attachment of a mail: the item cell with its count and the item's name; a tap shows the
// item's description.
class ItemSlot : public engine::Node {
public:
    static ItemSlot* create(const entities::ItemTpl& tpl, unsigned count);
    bool initItem(const entities::ItemTpl& tpl, unsigned count);

    std::uint32_t getTplid() const { return tplid; }
    ui::bag::ItemSlot* getSlot() const { return slot; }

private:
    void onSlotClick(engine::Object* sender);

    ui::bag::ItemSlot* slot = nullptr;
    std::uint32_t tplid = 0;
};

}  // namespace ui::mail
