/*
 * Declares a reward row that is built once and then filled through setItemData, which may be
 * called again to show another item.
 */
#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui::bag {
class ItemSlot;
}

namespace ui::quest {

// One reward of a quest: the item's slot, name and amount.
class RewardItemCell : public engine::Node {
public:
    static RewardItemCell* createRewardItemCell();
    // Both names build the same children. One must have run before setItemData, because the labels
    // and slot are null until then.
    bool init() override { return initCell(); }
    bool initCell();

    void setItemData(std::uint32_t tplid, std::uint32_t amount);
    void clickIcon(engine::Object* sender);

    std::uint32_t getItemId() const { return itemId; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getAmountLabel() const { return amountLabel; }
    bag::ItemSlot* getSlot() const { return slot; }

private:
    std::uint32_t itemId = 0;
    engine::Label* nameLabel = nullptr;
    engine::Label* amountLabel = nullptr;
    bag::ItemSlot* slot = nullptr;
};

}  // namespace ui::quest
