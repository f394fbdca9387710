/*
 * Builds one goods cell of a market page and opens the purchase window from it. initWithGoodsInfo
 * copies the record, works out once whether the character's VIP allows the goods, and the layout
 * methods then draw the cell in full or greyed out. That decision is not repeated, so a change of
 * VIP shows only in newly created cells.
 */
#include "ui/market/GoodsItem.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/market/BuyWindow.h"

namespace ui::market {

namespace {

constexpr int kTouchPriority = -128;

}  // namespace

GoodsItem* GoodsItem::create(const entities::MarketGoodsInfo& goods, const ClickHandler& onClick) {
    auto* item = new GoodsItem();
    if (!item->initWithGoodsInfo(goods, onClick)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// Only pages 2, 3 and 4 are restricted; any other page number, including unknown ones, gives 0 and
// is open to everyone.
std::uint16_t GoodsItem::neededVipLevel(std::uint16_t page) {
    switch (page) {
        case 2: return 4;
        case 3: return 7;
        case 4: return 9;
        default: return 0;
    }
}

bool GoodsItem::initWithGoodsInfo(const entities::MarketGoodsInfo& record, const ClickHandler& onClick) {
    // Goods without an item are refused, since the slot, the name and the tip dereference it
    // unchecked.
    if (!engine::Layer::init() || !record.item) return false;
    goods = record;
    clickHandler = onClick;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MARKET);
    const std::uint16_t needed = neededVipLevel(goods.tab);
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    // Must be set before the layout calls, which read it. On page 3 an active VIP 7 passes, while
    // VIP 6 or an inactive VIP 7 does not; on page 0 VIP plays no part.
    available = needed == 0 || (self.vipActive && self.vipLevel >= needed);
    layoutBackground(needed);
    layoutSlotAndName();
    // With both flags set, new wins over hot; with neither, flagSprite stays null.
    if (goods.flags & entities::MarketGoodsInfo::FLAG_NEW) {
        flagSprite = FrameSprite::create("ui/market/new.png");
    } else if (goods.flags & entities::MarketGoodsInfo::FLAG_HOT) {
        flagSprite = FrameSprite::create("ui/market/hot.png");
    }
    if (flagSprite) {
        flagSprite->setPosition(-88, 26);
        addChild(flagSprite);
    }
    layoutPrice();
    return true;
}

void GoodsItem::layoutBackground(std::uint16_t needed) {
    engine::Sprite* background = available ? FrameSprite::create("ui/market/goods_bg.png")
                                           : FrameSprite::createGray("ui/market/goods_bg.png");
    // The cell takes the size of its background, which is what a parent can arrange it by.
    setContentSize(background->getContentSize());
    addChild(background, -1);
    // Past this point only locked goods remain, so vipLabel is null for available ones.
    if (available) return;
    vipLabel = engine::Label::create(GameUtils::formatLocalized("market.buy_speed_vip_level", "u", unsigned(needed)),
                                     "HelveticaNeue-Bold", 18);
    vipLabel->setColor(engine::Rgb{255, 0, 0});
    vipLabel->setPosition(40, -38);
    addChild(vipLabel);
}

void GoodsItem::layoutSlotAndName() {
    slot = bag::ItemSlot::create();
    slot->displayItem(*goods.item);
    slot->setPosition(-32, 38);
    slot->setTouchPriority(kTouchPriority);
    slot->setStandard(true);
    // Lets a touch on the slot reach the nodes beneath it as well.
    slot->setSwallowsTouches(false);
    slot->setGray(!available);
    slot->setClickHandler(shared::bind(&GoodsItem::onSlotClick, this));
    addChild(slot, 10);
    engine::Label* name = engine::Label::create(goods.item->name, "HelveticaNeue", 18, engine::Size(145, 0),
                                                engine::TextHAlignment::Left);
    name->setColor(engine::Rgb{208, 184, 64});
    // Measured from the slot's centre at -32: a slot 80 wide puts the name at -32 + 40 + 45 = 53.
    name->setPosition(slot->getPositionX() + slot->getContentSize().width / 2 + 45, 40);
    addChild(name);
}

void GoodsItem::layoutPrice() {
    engine::Sprite* diamond = FrameSprite::create("ui/common/icon_diamond_n.png");
    diamond->setScale(0.8f);
    diamond->setPosition(90, 8);
    addChild(diamond);
    priceLabel = engine::Label::create(std::to_string(goods.price), "HelveticaNeue", 18);
    priceLabel->setAnchorPoint(engine::Point(1, 0.5f));
    // Anchored at its right edge, 15 left of the diamond, so longer prices grow to the left. The
    // diamond must be scaled and placed first, as its bounding box is read here.
    priceLabel->setPosition(diamond->getBoundingBox().minX() - 15, 8);
    addChild(priceLabel);
    buyButton = Scale9Button::create(GameUtils::getLocalizedString("btn.buy"), shared::bind(&GoodsItem::onBuyClick, this),
                                     SCALE9_BUTTON_NORMAL);
    buyButton->setPosition(47, -31);
    buyButton->setStandard(true);
    buyButton->setSwallowsTouches(false);
    addChild(buyButton);
    // For locked goods the three are hidden, not left out, so the getters for the label and button
    // still return objects.
    diamond->setVisible(available);
    priceLabel->setVisible(available);
    buyButton->setVisible(available);
}

void GoodsItem::onSlotClick(engine::Object*) {
    // A given handler replaces the item tip; the tip appears only when the cell was created
    // without one.
    if (clickHandler) {
        clickHandler(this);
        return;
    }
    TipInfo::show(slot, bag::ItemTip::create(*goods.item), false, true);
}

// Passing the address of this cell's copy is enough, because BuyWindow copies the record while it
// opens.
void GoodsItem::onBuyClick(engine::Object*) { BuyWindow::open(&goods, 1); }

}  // namespace ui::market
