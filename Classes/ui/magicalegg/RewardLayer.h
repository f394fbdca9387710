#pragma once

#include "engine/Layer.h"

namespace ui {
class LayoutBox;
}

namespace ui::magicalegg {

// The prizes of the last smash, one coloured line each.
class RewardLayer : public engine::Layer {
public:
    static RewardLayer* create();
    ~RewardLayer() override;
    bool init() override;

    using engine::Layer::update;
    void update();

private:
    LayoutBox* box = nullptr;
};

}  // namespace ui::magicalegg
