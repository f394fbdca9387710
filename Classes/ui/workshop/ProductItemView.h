#pragma once

#include <cstdint>

#include "engine/TableCell.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
struct MakeRuleTpl;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::workshop {

class ProductNumTip;

// A rule row of the make menu: the product's name and cell with its makeable-count badge.
class ProductItemView : public engine::TableCell {
public:
    static ProductItemView* create(const entities::MakeRuleTpl& rule, int makeable);
    bool initWithRule(const entities::MakeRuleTpl& rule, int makeable);

    void setSelected(bool selected);
    bool isSelected() const;
    std::uint32_t getProductId() const { return productId; }
    ProductNumTip* getBadge() const { return badge; }

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* selectedBackground = nullptr;
    engine::Label* nameLabel = nullptr;
    bag::ItemSlot* slot = nullptr;
    ProductNumTip* badge = nullptr;
    std::uint32_t productId = 0;
};

}  // namespace ui::workshop
