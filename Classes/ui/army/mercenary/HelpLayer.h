#pragma once

#include "engine/Layer.h"
#include "entities/PlayerPublicInfo.h"

namespace engine {
class Sprite;
}

namespace ui::army::mercenary {

class ItemSlot;

// Shows the drag of a friend onto a place with a demonstration cell; any touch ends it.
class HelpLayer : public engine::Layer {
public:
    static constexpr int kTag = 5203344;

    static void show(const engine::Point& from, const engine::Point& to);
    using engine::Layer::init;
    bool init(const engine::Point& from, const engine::Point& to);
    virtual bool initWithPos(const engine::Point& from, const engine::Point& to);

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    ItemSlot* getDemoSlot() const { return demoSlot; }

private:
    engine::Sprite* pointer = nullptr;
    ItemSlot* demoSlot = nullptr;
    entities::PlayerPublicInfo demoPlayer;
};

}  // namespace ui::army::mercenary
