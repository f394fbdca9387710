#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

namespace entities {
struct MagicalEggPrize;
}

namespace ui::magicalegg {

// One featured prize around the egg; an empty cell without one.
class Item : public engine::Layer {
public:
    static Item* create(const entities::MagicalEggPrize* prize);
    ~Item() override;
    bool initWithPrize(const entities::MagicalEggPrize* prize);

    engine::Sprite* getBadge() const { return badge; }

    // The item-tip bubble of a clicked slot, beside it, without a close button.
    static void showSlotTip(engine::Object* sender);

private:
    engine::Sprite* badge = nullptr;
};

}  // namespace ui::magicalegg
