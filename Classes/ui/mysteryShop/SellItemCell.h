#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {
class Scale9Button;
namespace bag {
class ItemSlot;
}
}  // namespace ui

namespace ui::mysteryShop {

class PriceDescribe;

// One goods cell of the mystery shop: item, name, prices and the buy button.
class SellItemCell : public engine::Node {
public:
    static SellItemCell* createWithItemID(unsigned id);

    virtual bool initWithItemID(unsigned id);
    // False, and the cell unchanged, for an id without a shop template.
    bool setCellData(unsigned id);
    void setItemCanSell(bool canSell);
    void onBuyClick(engine::Object* sender);
    void onSlotClick(engine::Object* sender);
    void onBuyAnswer(TipBoxState state);

    unsigned getItemId() const { return itemId; }
    engine::Label* getNameLabel() const { return nameLabel; }
    PriceDescribe* getPrices() const { return prices; }
    Scale9Button* getBuyButton() const { return buyButton; }

private:
    void buy(std::uint32_t id, bool lucky);

    unsigned itemId = 0;
    engine::Label* nameLabel = nullptr;
    PriceDescribe* prices = nullptr;
    bag::ItemSlot* slot = nullptr;
    Scale9Button* buyButton = nullptr;
    // What the open question names: a goods reply may refill the cell before it is answered.
    std::uint32_t askedId = 0;
    bool askedLucky = false;
    shared::AutoObserver observer;
};

}  // namespace ui::mysteryShop
