#pragma once

#include "engine/Layer.h"
#include "entities/HoroscopeTpl.h"

namespace engine {
class Label;
}

namespace ui {
class Scale9Button;
}

namespace ui::bag {
class ItemSlot;
}

namespace ui::guild {

// One goods tile of the guild mall: the item, its price in contribution and the buy button, or
// the mall level it waits for.
class GoodsItem : public engine::Layer {
public:
    static GoodsItem* create();
    // False, with a log line, for a missing row.
    bool initItem(const entities::GuildMarketTpl* row);
    void onBuyClick(engine::Object* sender);

    const entities::GuildMarketTpl& getGoods() const { return goods; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getLockedLabel() const { return lockedLabel; }
    Scale9Button* getBuyButton() const { return buyButton; }
    bag::ItemSlot* getSlot() const { return slot; }

private:
    void addSlot();
    void onSlotClick(engine::Object* sender);
    void showAvailable();
    void showLocked();

    // Its own copy: the guild service rebuilds its offer list.
    entities::GuildMarketTpl goods;
    engine::Label* nameLabel = nullptr;
    engine::Label* lockedLabel = nullptr;
    Scale9Button* buyButton = nullptr;
    bag::ItemSlot* slot = nullptr;
};

}  // namespace ui::guild
