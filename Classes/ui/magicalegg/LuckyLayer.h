#pragma once

#include "engine/Layer.h"

namespace entities {
struct MagicalEggLucky;
}

namespace ui {
class LayoutBox;
}

namespace ui::magicalegg {

// The feed of players who won lately, newest first.
class LuckyLayer : public engine::Layer {
public:
    static LuckyLayer* create();
    ~LuckyLayer() override;
    bool init() override;

    using engine::Layer::update;
    void update();
    // Two lines: who won, and what.
    static engine::Node* getItem(const entities::MagicalEggLucky& record);

private:
    LayoutBox* box = nullptr;
};

}  // namespace ui::magicalegg
