#pragma once

#include <vector>

#include "engine/Layer.h"
#include "entities/DropItem.h"

namespace scene::game {

// The result panel after the stop: won or lost, and the drops. Its content comes with the HUD.
class UISettlement : public engine::Layer {
public:
    static UISettlement* create(bool win, const std::vector<entities::DropItem>& drops);
    using engine::Layer::init;
    bool init(bool win, const std::vector<entities::DropItem>& drops);
    bool isWin() const { return win_; }
    const std::vector<entities::DropItem>& getDrops() const { return drops_; }

private:
    bool win_ = false;
    std::vector<entities::DropItem> drops_;
};

}  // namespace scene::game
