#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui::mysteryShop {

// The diamond price over the score price (shown only when there is one).
class PriceDescribe : public engine::Node {
public:
    static PriceDescribe* create();

    bool init() override;
    void setPrices(std::uint32_t diamonds, std::uint32_t score);

    engine::Label* getDiamondLabel() const { return diamondLabel; }
    engine::Label* getScoreLabel() const { return scoreLabel; }

private:
    engine::Sprite* diamondIcon = nullptr;
    engine::Sprite* scoreIcon = nullptr;
    engine::Label* diamondLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
};

}  // namespace ui::mysteryShop
