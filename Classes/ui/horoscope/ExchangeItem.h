#pragma once

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
struct HoroscopeTpl;
}

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::horoscope {

// One star of the score exchange: name, attributes or merge value, price, animation, an info
// button and the exchange button.
class ExchangeItem : public engine::Node {
public:
    using BuyHandler = shared::function<void(const entities::HoroscopeTpl*)>;

    static ExchangeItem* create();
    bool init() override;
    void initWithInfo(const entities::HoroscopeTpl* tpl);
    // Called when a confirmed purchase passed the points and bag checks.
    void setBuyHandler(const BuyHandler& handler) { buyHandler = handler; }

    const entities::HoroscopeTpl* getTpl() const { return tpl; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getTextLabel() const { return textLabel; }
    engine::Label* getAttributeLabel() const { return attributeLabel; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Sprite* getAnimationSprite() const { return animationSprite; }
    Button* getInfoButton() const { return infoButton; }
    Scale9Button* getExchangeButton() const { return exchangeButton; }

private:
    void onMenuHandler(engine::Object* sender);
    void confirmClose(TipBoxState state);
    void tipInfo(engine::Object* sender);

    const entities::HoroscopeTpl* tpl = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Label* attributeLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Sprite* animationSprite = nullptr;
    Button* infoButton = nullptr;
    Scale9Button* exchangeButton = nullptr;
    BuyHandler buyHandler;
    shared::AutoObserver observer;
};

}  // namespace ui::horoscope
