#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {
class Touch;
}

namespace ui::army::mercenary {

class ItemSlot;

// One page of candidates: nine list cells in three rows of three.
class SlotCollection : public engine::Node {
public:
    static constexpr unsigned kSlotCount = 9;

    static SlotCollection* create();
    bool init() override;

    // Null past the nine slots.
    ItemSlot* findSlot(unsigned index) const;
    ItemSlot* findSlotByTouch(engine::Touch* touch) const;

private:
    std::vector<ItemSlot*> slots;
};

}  // namespace ui::army::mercenary
