#pragma once

#include "ProductItemInfo.h"
#include "engine/Node.h"
#include "shared/function.h"

namespace engine {
class Object;
}

namespace ui {
class Button;
}

namespace ui::charge {

// One store product card of the recharge window.
class ChargeItem : public engine::Node {
public:
    using ClickHandler = shared::function<void(ChargeItem*)>;

    static ChargeItem* create(int index, const ProductItemInfo& product, const ClickHandler& onClick);
    // The card picture of a product by its place in the list.
    static const char* pictureOf(int index);

    virtual bool initWithMoney(int index, const ProductItemInfo& product, const ClickHandler& onClick);
    void onMenuClick(engine::Object* sender);

    const ProductItemInfo& getProduct() const { return product; }
    Button* getBuyButton() const { return buyButton; }

private:
    ProductItemInfo product;
    ClickHandler clickHandler;
    Button* buyButton = nullptr;
};

}  // namespace ui::charge
