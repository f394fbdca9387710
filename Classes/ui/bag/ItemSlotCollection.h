#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Touch;
}

namespace ui::bag {

class ItemSlot;

// One bag page: twelve slots in three rows of four, locked until filled.
class ItemSlotCollection : public engine::Node {
public:
    static ItemSlotCollection* create();
    bool init() override;

    // Null when the index is past the last slot.
    ItemSlot* findSlot(unsigned index) const;
    // The first slot, in creation order, under the touch; null outside every slot.
    ItemSlot* findSlotByTouch(engine::Touch* touch) const;
    unsigned getSlotCount() const { return static_cast<unsigned>(slots.size()); }

private:
    std::vector<ItemSlot*> slots;
};

}  // namespace ui::bag
