#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"
#include "ui/itemeffect/ItemData.h"

namespace entities {
class ItemTpl;
}

namespace ui::itemeffect {

// Queues item icons for the fly-out; at most one layer lives, on the scene that was running.
class ItemEffectLayer : public engine::Node {
public:
    static ItemEffectLayer* create();
    ItemEffectLayer();
    ~ItemEffectLayer() override;

    static void addEffectItem(const entities::ItemTpl* tpl);
    static ItemEffectLayer* current() { return s_layer; }

    void executeItemEffect(float dt);
    size_t queuedCount() const { return queue.size(); }

private:
    static ItemEffectLayer* s_layer;
    std::vector<std::unique_ptr<ItemData>> queue;  // owned here until flown
};

}  // namespace ui::itemeffect
