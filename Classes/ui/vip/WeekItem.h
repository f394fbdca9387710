#pragma once

#include "engine/Node.h"
#include "entities/DropItem.h"

namespace engine {
class Object;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::vip {

// One cell of a weekly gift row: a drop, its slot and, for the gift due, a glow.
class WeekItem : public engine::Node {
public:
    static WeekItem* create(int index);

    virtual bool initWithIndex(int index);
    void setItem(const entities::DropItem& drop);
    void setEmptry();
    // The glow shows while the flag is set and the weekly gift is due.
    void setEffect(bool glow);
    void onSlotClick(engine::Object* sender);

    int getIndex() const { return index; }
    bag::ItemSlot* getSlot() const { return slot; }
    engine::Node* getGlow() const { return glow; }

private:
    int index = 0;
    entities::DropItem drop;
    bag::ItemSlot* slot = nullptr;
    engine::Node* glow = nullptr;
};

}  // namespace ui::vip
