#pragma once

#include "engine/Sprite.h"
#include "scene/game/DepthOrder.h"

namespace scene::game::spell {

// A projectile that keeps its drawing order by its height, as creatures do.
class SpriteWithDeep : public engine::Sprite {
public:
    static SpriteWithDeep* create();
    void setPosition(const engine::Point& position) override;

private:
    DepthOrder depth_;
};

}  // namespace scene::game::spell
