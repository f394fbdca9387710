#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "entities/MarketGoodsInfo.h"
#include "shared/function.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

namespace ui {
class Scale9Button;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::market {

// One goods cell of a market page: the item, its flag and price, and the buy button while the
// goods are available to the character's VIP.
class GoodsItem : public engine::Layer {
public:
    using ClickHandler = shared::function<void(GoodsItem*)>;

    static GoodsItem* create(const entities::MarketGoodsInfo& goods, const ClickHandler& onClick);
    // The VIP level the goods of a server page need while VIP is active; 0 for none.
    static std::uint16_t neededVipLevel(std::uint16_t page);

    bool initWithGoodsInfo(const entities::MarketGoodsInfo& goods, const ClickHandler& onClick);
    void onSlotClick(engine::Object* sender);
    void onBuyClick(engine::Object* sender);

    const entities::MarketGoodsInfo& getGoods() const { return goods; }
    bool isAvailable() const { return available; }
    bag::ItemSlot* getSlot() const { return slot; }
    Scale9Button* getBuyButton() const { return buyButton; }
    engine::Label* getVipLabel() const { return vipLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Sprite* getFlagSprite() const { return flagSprite; }

private:
    void layoutBackground(std::uint16_t needed);
    void layoutSlotAndName();
    void layoutPrice();

    entities::MarketGoodsInfo goods;
    ClickHandler clickHandler;
    bool available = true;
    bag::ItemSlot* slot = nullptr;
    Scale9Button* buyButton = nullptr;
    engine::Label* vipLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Sprite* flagSprite = nullptr;
};

}  // namespace ui::market
