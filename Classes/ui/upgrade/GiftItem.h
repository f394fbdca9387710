#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace entities {
class ItemTpl;
}

namespace engine {
class Label;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::upgrade {

// One item of a level gift: its slot, opening the item's description, and its name and count.
class GiftItem : public engine::Node {
public:
    static GiftItem* create(const entities::ItemTpl& tpl, std::uint32_t count);
    virtual bool initWithTpl(const entities::ItemTpl& tpl, std::uint32_t count);
    void onSlotClick(engine::Object* sender);

    bag::ItemSlot* getSlot() const { return slot; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getCountLabel() const { return countLabel; }

private:
    bag::ItemSlot* slot = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* countLabel = nullptr;
    std::uint32_t tplid = 0;
};

}  // namespace ui::upgrade
