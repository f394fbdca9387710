/*
 * Lays out one card from fixed offsets and covers it with an imageless button. A click travels
 * from the button to onMenuClick and on to the owner's handler with the card's kind. The card does
 * not mark itself selected, so the owner must call setSelected on each card, which swaps the
 * background frame.
 */
#include "ui/vip/VipItem.h"

#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"

namespace ui::vip {

namespace {

constexpr const char* kNormalBackground = "ui/vip/vip_item_bg_n.png";
constexpr const char* kSelectedBackground = "ui/vip/vip_item_bg_p.png";

engine::Sprite* placed(const char* frame, float x, float y) {
    engine::Sprite* sprite = FrameSprite::create(frame);
    sprite->setPosition(x, y);
    return sprite;
}

}  // namespace

VipItem* VipItem::create(const std::string& icon, std::uint32_t price, float, std::uint8_t kind) {
    auto* item = new VipItem();
    if (!item->initWithItem(icon, price, kind)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool VipItem::initWithItem(const std::string& icon, std::uint32_t cardPrice, std::uint8_t cardKind) {
    if (!engine::Node::init()) return false;
    kind = cardKind;
    price = cardPrice;
    background = FrameSprite::create(kNormalBackground);
    // The node takes the background's size before the button is made, because the button copies
    // that size to cover the whole card.
    setContentSize(background->getContentSize());
    addChild(background);
    addChild(placed(icon.c_str(), -70, 0));
    addChild(placed("ui/vip/vip_item_icon.png", 0, 15));
    engine::Label* priceLabel = engine::Label::create(std::to_string(price), "HelveticaNeue", 18);
    priceLabel->setPositionY(-20);
    addChild(priceLabel);
    addChild(placed("ui/vip/vip_discount_tip.png", 100, 20));
    addChild(placed("ui/common/icon_diamond_n.png", 80, -20));
    button = Button::create();
    button->setContentSize(getContentSize());
    button->setClickHandler(shared::bind(&VipItem::onMenuClick, this));
    addChild(button);
    return true;
}

void VipItem::setSelected(bool value) {
    selected = value;
    if (engine::SpriteFrame* frame =
            engine::FrameCache::getInstance()->frameByName(value ? kSelectedBackground : kNormalBackground))
        background->setFrame(frame);
}

void VipItem::onMenuClick(engine::Object*) {
    // The handler is assigned after create, so a click without one is ignored.
    if (clickHandler) clickHandler(kind);
}

}  // namespace ui::vip
