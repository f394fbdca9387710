#pragma once

#include <cstdint>

#include "engine/Layer.h"

namespace engine {
class Label;
}

namespace entities {
class ItemTpl;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::magicalegg {

// One cell of a prize browser: the item's slot, its name and the count.
class GoodsItem : public engine::Layer {
public:
    static GoodsItem* create(const entities::ItemTpl& tpl, std::uint32_t count);
    ~GoodsItem() override;
    bool initWithItem(const entities::ItemTpl& tpl, std::uint32_t count);

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getCountLabel() const { return countLabel; }
    bag::ItemSlot* getSlot() const { return slot; }

private:
    engine::Label* nameLabel = nullptr;
    engine::Label* countLabel = nullptr;
    bag::ItemSlot* slot = nullptr;
};

}  // namespace ui::magicalegg
