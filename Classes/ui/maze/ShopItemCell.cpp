/*
 * Shows one shop item in one of two states, available or locked, by toggling nodes that init
 * stacks in the same cell. The setters fill in the content; setIcon and setCanBuyData may come in
 * either order, because the first applies the stored lock flag to the new slot and the second
 * greys a slot that already exists. A buy click reports the cell's tag through buyEvent, so the
 * owner has to set the tag, while a click on the icon opens the item's tip.
 */
#include "ui/maze/ShopItemCell.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::maze {

namespace {

constexpr int kTouchPriority = -128;
constexpr float kConditionInset = 10;

// The text is left-aligned in a box whose right edge sits at x. The name label, 150 wide at x 248,
// therefore starts at 98.
engine::Label* rightAnchored(float width, float x, float y) {
    engine::Label* label = engine::Label::create("", "HelveticaNeue", 18, engine::Size(width, 0), engine::TextHAlignment::Left);
    label->setAnchorPoint(engine::Point(1, 0.5f));
    label->setPosition(x, y);
    return label;
}

}  // namespace

ShopItemCell* ShopItemCell::create() { return engine::createAutoreleased<ShopItemCell>(); }

bool ShopItemCell::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MAZE);
    availablePlate = FrameSprite::create("ui/maze/rank_item_y.png");
    lockedPlate = FrameSprite::create("ui/maze/rank_item_n.png");
    lockedPlate->setVisible(false);
    addChild(availablePlate);
    addChild(lockedPlate);
    const float right = availablePlate->getContentSize().width / 2;
    nameLabel = rightAnchored(150, 248, 102);
    nameLabel->setColor(engine::Rgb{208, 184, 64});
    addChild(nameLabel);
    priceLabel = rightAnchored(0, 198, 73);
    addChild(priceLabel);
    coinIcon = FrameSprite::create("ui/common/icon_cion_n.png");
    coinIcon->setPosition(228, 72);
    addChild(coinIcon);
    buyButton = Scale9Button::create(GameUtils::getLocalizedString("btn.buy"), shared::bind(&ShopItemCell::clickBuy, this),
                                     SCALE9_BUTTON_NORMAL);
    // Unswallowed touches can still reach what lies behind, so a swipe that begins on the button
    // is not lost to a surrounding page view.
    buyButton->setSwallowsTouches(false);
    buyButton->setPositionX(right);
    addChild(buyButton);
    conditionLabel = engine::Label::create("", "HelveticaNeue", 18, engine::Size(232, 0), engine::TextHAlignment::Right);
    conditionLabel->setColor(engine::Rgb{255, 0, 0});
    conditionLabel->setAnchorPoint(engine::Point(1, 0.5f));
    conditionLabel->setPositionX(right - kConditionInset);
    addChild(conditionLabel);
    return true;
}

void ShopItemCell::setIcon(const entities::ItemTpl& tpl) {
    // Only the address is kept, and onSlotClick reads it later, so the template must outlive the
    // cell.
    item = &tpl;
    slot = bag::ItemSlot::create();
    slot->displayItem(tpl);
    slot->setPosition(85, 116);
    slot->setScale(0.9f);
    slot->setTouchPriority(kTouchPriority);
    slot->setSwallowsTouches(false);
    slot->setClickHandler(shared::bind(&ShopItemCell::onSlotClick, this));
    slot->setGray(locked);
    addChild(slot);
}

void ShopItemCell::setName(const std::string& name) { nameLabel->setText(name); }

void ShopItemCell::setPrice(std::uint32_t price) { priceLabel->setText(std::to_string(price)); }

void ShopItemCell::setCanBuyData(std::uint32_t mazeKind, std::uint16_t needStep, std::uint16_t bestStep) {
    // Reaching the needed step exactly is enough: with needStep 20, a best step of 19 locks the
    // cell and 20 opens it.
    locked = bestStep < needStep;
    for (engine::Node* node : {static_cast<engine::Node*>(buyButton), static_cast<engine::Node*>(priceLabel),
                               static_cast<engine::Node*>(coinIcon), static_cast<engine::Node*>(availablePlate)})
        node->setVisible(!locked);
    conditionLabel->setVisible(locked);
    lockedPlate->setVisible(locked);
    // There is no slot until setIcon has run.
    if (slot) slot->setGray(locked);
    // Kind 1 picks the first tip and any other kind the second. An unlocked cell gets an empty
    // text, so no old condition remains in the label.
    conditionLabel->setText(locked ? GameUtils::formatLocalized(mazeKind == 1 ? "maze.cannotbuy.tip1" : "maze.cannotbuy.tip2",
                                                                "u", unsigned(needStep))
                                   : std::string());
}

void ShopItemCell::clickBuy(engine::Object*) {
    // The tag is cut to 16 bits, so it has to lie between 0 and 65535 to arrive unchanged.
    buyEvent.trigger(static_cast<unsigned short>(getTag()));
    playClickSound();
}

void ShopItemCell::onSlotClick(engine::Object*) {
    if (item) TipInfo::show(slot, bag::ItemTip::create(*item), false, true);
}

}  // namespace ui::maze
