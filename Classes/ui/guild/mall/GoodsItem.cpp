/*
 * Builds one tile of the goods grid and answers its clicks. initItem copies the row and creates
 * the name, slot, button and locked note, then showAvailable or showLocked adds the background and
 * settles which of them are seen. A click on the slot shows the item tip, and the buy button opens
 * BuyWindow. A tile has nothing to show until initItem has returned true.
 */
#include "ui/guild/mall/GoodsItem.h"

#include <string>

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/ItemTpl.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipInfo.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/guild/mall/BuyWindow.h"

namespace ui::guild {

namespace {

// The name and the price caption share this left edge, so they line up.
constexpr float kNameX = -40;

}  // namespace

GoodsItem* GoodsItem::create() { return engine::createAutoreleased<GoodsItem>(); }

bool GoodsItem::initItem(const entities::GuildMarketTpl* row) {
    if (!row || !row->item) {
        engine::log("assertion failed: RankGoodsItems is null (Classes/ui/guild/mall/GoodsItem initItem)");
        return false;
    }
    goods = *row;
    nameLabel = engine::Label::create(goods.item->name, "HelveticaNeue", 17);
    nameLabel->setDimensions(engine::Size(130, 0));
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(kNameX, 40);
    addSlot();
    buyButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_buy"), shared::bind(&GoodsItem::onBuyClick, this),
                                     SCALE9_BUTTON_NORMAL);
    buyButton->setPosition(45, -30);
    buyButton->setScale(0.9f);
    // The braces turn needLevel into a full unsigned to match the "u" format, and they reject a
    // narrowing conversion at compile time.
    lockedLabel = engine::Label::create(GameUtils::formatLocalized("guild.mall.no.buy", "u", unsigned{goods.needLevel}),
                                        "HelveticaNeue-Bold", 18);
    lockedLabel->setColor(engine::Rgb{255, 0, 0});
    lockedLabel->setDimensions(engine::Size(210, 60));
    lockedLabel->setPosition(0, -40);
    // Either branch needs the slot, labels and button to exist already. It also adds the
    // background, so it runs before the addChild calls below, which put the widgets over it.
    if (goods.available) {
        showAvailable();
    } else {
        showLocked();
    }
    addChild(nameLabel);
    addChild(slot);
    addChild(buyButton);
    addChild(lockedLabel);
    return true;
}

void GoodsItem::addSlot() {
    slot = bag::ItemSlot::create();
    slot->displayItem(*goods.item);
    slot->setPosition(-47, 53);
    slot->setScale(0.85f);
    slot->setTouchPriority(-128);
    slot->setStandard(true);
    // Touches are passed on, so a drag that starts on the slot can still reach the page view that
    // holds the tile.
    slot->setSwallowsTouches(false);
    slot->setClickHandler(shared::bind(&GoodsItem::onSlotClick, this));
}

void GoodsItem::showAvailable() {
    engine::Sprite* background = FrameSprite::create("ui/guild/rank_item_y.png");
    addChild(background);
    // The tile takes its size from the background picture, in both states.
    setContentSize(background->getContentSize());
    nameLabel->setColor(engine::Rgb{255, 255, 0});
    // The note is hidden, not left out, so getLockedLabel is valid for an available tile too.
    lockedLabel->setVisible(false);
    engine::Sprite* caption = FrameSprite::create("ui/guild/mall_donate_txt.png");
    caption->setAnchorPoint(engine::Point(0, 0.5f));
    caption->setPosition(kNameX, 8);
    addChild(caption);
    engine::Label* price = engine::Label::create(std::to_string(goods.consume), "HelveticaNeue", 20);
    price->setAnchorPoint(engine::Point(0, 0.5f));
    // The price follows the caption's right edge: a caption ending at x 20 puts it at 25.
    price->setPosition(caption->getBoundingBox().maxX() + 5, 8);
    addChild(price);
}

void GoodsItem::showLocked() {
    engine::Sprite* background = FrameSprite::create("ui/guild/rank_item_n.png");
    addChild(background);
    setContentSize(background->getContentSize());
    slot->setGray(true);
    nameLabel->setColor(engine::Rgb{166, 166, 166});
    // The button gives way to the locked note, which sits at almost the same height. No price is
    // added in this state.
    buyButton->setVisible(false);
}

void GoodsItem::onSlotClick(engine::Object*) { TipInfo::show(slot, bag::ItemTip::create(*goods.item), false, true); }

// BuyWindow copies the row again, so the dialog does not depend on this tile, which the mall
// discards when it rebuilds its pages.
void GoodsItem::onBuyClick(engine::Object*) { BuyWindow::open(&goods); }

}  // namespace ui::guild
