#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace entities {
class ItemTpl;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::activeext {

// One reward of the rivalry: the item with its amount; a touch shows the item's tip.
class ItemSlot : public engine::Node {
public:
    static ItemSlot* create(const entities::ItemTpl& tpl, int amount);
    using engine::Node::init;
    virtual bool initItem(const entities::ItemTpl& tpl, int amount);

    std::uint32_t getTplId() const { return tplId; }
    bag::ItemSlot* getSlot() const { return slot; }

private:
    void onClick(engine::Object* sender);

    std::uint32_t tplId = 0;
    bag::ItemSlot* slot = nullptr;
};

}  // namespace ui::activeext
