/*
 * Declares a shop tile that is filled in two steps: create gives an empty layer, and initItem then
 * builds its children from a goods entry. Until then the pointer getters return null and isBuyable
 * is false.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace entities {
struct RankGoodsItems;
}

namespace ui {
class Scale9Button;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::arena {

// One tile of the rank shop: the item, its medal price, or the rank level it still needs.
class GoodsItem : public engine::Layer {
public:
    static GoodsItem* create();

    bool init() override;
    void initItem(entities::RankGoodsItems* goods);
    void onMenuClick(engine::Object* sender);
    void onBuyClick(engine::Object* sender);

    bool isBuyable() const { return buyable; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getRankLabel() const { return rankLabel; }
    Scale9Button* getBuyButton() const { return buyButton; }
    bag::ItemSlot* getSlot() const { return slot; }
    engine::Sprite* getBackground() const { return background; }

private:
    void showBuyable();
    void showLocked();

    std::string itemName;
    std::string iconName;
    std::uint32_t price = 0;
    // Copied from the entry's available flag in initItem; a later change of the entry does not
    // reach the tile.
    bool buyable = false;
    // Borrowed, not owned: the click handlers read it, so the entry must outlive the tile's use.
    entities::RankGoodsItems* goods = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* rankLabel = nullptr;
    engine::Sprite* background = nullptr;
    Scale9Button* buyButton = nullptr;
    bag::ItemSlot* slot = nullptr;
};

}  // namespace ui::arena
