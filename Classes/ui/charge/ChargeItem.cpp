/*
 * Builds a store card: a picture chosen by list position, the product's label and a buy button
 * that carries the diamond amount. A tap on the button goes through onMenuClick() to the click
 * handler given at creation, with the card itself as argument, so the receiver can read the
 * product from it.
 */
#include "ui/charge/ChargeItem.h"

#include <string>

#include "SpriteFrameMgr.h"
#include "engine/CharMapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"

namespace ui::charge {

ChargeItem* ChargeItem::create(int index, const ProductItemInfo& product, const ClickHandler& onClick) {
    auto* item = new ChargeItem();
    // A failed card is deleted by hand, as it has not yet been handed to the autorelease pool.
    if (!item->initWithMoney(index, product, onClick)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

const char* ChargeItem::pictureOf(int index) {
    static const char* const pictures[] = {"ui/charge/charge_item_5.png", "ui/charge/charge_item_10.png",
                                           "ui/charge/charge_item_30.png", "ui/charge/charge_item_100.png",
                                           "ui/charge/charge_item_500.png"};
    // Index 0 to 4 picks from the table; 5 and up, or a negative index, gets the 2000 picture.
    return index >= 0 && index < 5 ? pictures[index] : "ui/charge/charge_item_2000.png";
}

bool ChargeItem::initWithMoney(int index, const ProductItemInfo& record, const ClickHandler& onClick) {
    if (!engine::Node::init()) return false;
    // Stored by value, so the card keeps its product when the source list is replaced.
    product = record;
    clickHandler = onClick;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_CHARGE);
    engine::Sprite* card = FrameSprite::create(pictureOf(index));
    setContentSize(card->getContentSize());
    addChild(card);
    engine::Label* label = engine::Label::create(product.label, "HelveticaNeue-Bold", 24);
    label->setPosition(0, 65);
    addChild(label);
    buyButton = Button::create("ui/charge/btn_n.png", "ui/charge/btn_p.png", shared::bind(&ChargeItem::onMenuClick, this));
    buyButton->setPositionY(-60);
    addChild(buyButton);
    // Both children of the button are placed in its own coordinates, at half its height.
    const float middle = buyButton->getContentSize().height / 2;
    engine::CharMapLabel* value =
        DigitLabel::create(std::to_string(product.value), "ui/chars/charge_diamond_num.png", 17, 25, '0');
    value->setAnchorPoint(engine::Point(0.5f, 0.5f));
    value->setPosition(90, middle);
    buyButton->addChild(value);
    engine::Sprite* diamonds = FrameSprite::create("ui/charge/txt_diamond.png");
    diamonds->setPosition(170, middle);
    buyButton->addChild(diamonds);
    return true;
}

void ChargeItem::onMenuClick(engine::Object*) {
    // An empty handler makes the tap do nothing.
    if (clickHandler) clickHandler(this);
}

}  // namespace ui::charge
