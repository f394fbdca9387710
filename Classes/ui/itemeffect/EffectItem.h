#pragma once

#include "engine/Sprite.h"
#include "ui/itemeffect/ItemData.h"

namespace ui::itemeffect {

// One item icon flying from the middle of the window to the lower right, then gone.
class EffectItem : public engine::Sprite {
public:
    // Keeps its own copy of the data.
    static EffectItem* createItemWithData(const ItemData* data);
    void runEffect();
    // Removes the node with clean-up.
    void reachGoal(engine::Node* node);

    const ItemData& getData() const { return data; }

private:
    ItemData data;
};

}  // namespace ui::itemeffect
