/*
 * Builds one tile of the rank shop and answers its two clicks. initItem reads the goods entry,
 * creates the parts common to both looks, then lets showBuyable or showLocked pick the background
 * and hide what does not apply: the rank label on a buyable tile, the buy button on a locked one.
 * The entry pointer is kept, so a click on the slot opens the item tip and a click on the button
 * passes the same entry to BuyWindow.
 */
#include "ui/arena/GoodsItem.h"

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "entities/RankGoodsItems.h"
#include "entities/TemplateLoader.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipInfo.h"
#include "ui/arena/BuyWindow.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::arena {

namespace {

constexpr int kTouchPriority = -128;

std::string rankName(std::uint16_t rankLevel) {
    const entities::RankLevelTpl* level = entities::TemplateLoader::getInstance()->findRankLevelTpl(rankLevel);
    return level ? level->name : std::string();
}

}  // namespace

GoodsItem* GoodsItem::create() { return engine::createAutoreleased<GoodsItem>(); }

bool GoodsItem::init() { return engine::Layer::init(); }

// Meant for one call per tile, as each call adds a new set of children. The entry, its tpl and the
// tpl's item must be set.
void GoodsItem::initItem(entities::RankGoodsItems* entry) {
    goods = entry;
    const entities::RankGoodsTpl& tpl = *entry->tpl;
    itemName = tpl.item->name;
    iconName = tpl.item->icon;
    price = tpl.price;
    buyable = entry->available;
    nameLabel = engine::Label::create(itemName, "HelveticaNeue", 17, engine::Size(150, 0), engine::TextHAlignment::Left);
    // Anchored by its right edge: 150 wide and ending at x 132, the label starts at -18.
    nameLabel->setAnchorPoint(engine::Point(1, 0.5f));
    nameLabel->setPosition(132, 42);
    nameLabel->setColor(buyable ? engine::Rgb{255, 255, 0} : engine::Rgb{166, 166, 166});
    slot = bag::ItemSlot::create();
    slot->displayItem(*tpl.item);
    slot->setPosition(-28, 55);
    slot->setTouchPriority(kTouchPriority);
    slot->setStandard(true);
    // Touches go on to what lies beneath, so a drag that starts on the slot can still reach the
    // page view holding the tile.
    slot->setSwallowsTouches(false);
    slot->setClickHandler(shared::bind(&GoodsItem::onMenuClick, this));
    rankLabel = engine::Label::create(GameUtils::formatLocalized("rank_no_buy", "s", rankName(tpl.needRank).c_str()),
                                      "HelveticaNeue-Bold", 18);
    rankLabel->setColor(engine::Rgb{255, 0, 0});
    rankLabel->setPosition(0, -38);
    buyButton = Scale9Button::create(GameUtils::getLocalizedString("btn_txt_buy"),
                                     shared::bind(&GoodsItem::onBuyClick, this), SCALE9_BUTTON_NORMAL);
    buyButton->setPosition(45, -30);
    buyButton->setStandard(true);
    buyButton->setSwallowsTouches(false);
    // The slot, rank label and button must exist by now, since the two branches change them;
    // background is set only by these branches.
    if (buyable) {
        showBuyable();
    } else {
        showLocked();
    }
    background->setPosition(4, 4);
    addChild(background, -1);
    addChild(nameLabel);
    addChild(slot, 10);
    addChild(rankLabel);
    addChild(buyButton);
}

void GoodsItem::showBuyable() {
    rankLabel->setVisible(false);
    background = FrameSprite::create("ui/arena/rank/rank_item_y.png");
    setContentSize(background->getContentSize());
    engine::Sprite* medal = FrameSprite::create("ui/common/icon_medal_n.png");
    medal->setPosition(98, 14);
    addChild(medal);
    engine::Label* priceLabel = engine::Label::create(std::to_string(price), "HelveticaNeue", 20);
    priceLabel->setAnchorPoint(engine::Point(1, 0.5f));
    // The right edge stays 10 left of the medal, so a longer price grows leftwards.
    priceLabel->setPosition(medal->getBoundingBox().minX() - 10, 12);
    addChild(priceLabel);
}

void GoodsItem::showLocked() {
    background = FrameSprite::create("ui/arena/rank/rank_item_n.png");
    setContentSize(background->getContentSize());
    slot->setGray(true);
    buyButton->setVisible(false);
}

void GoodsItem::onMenuClick(engine::Object*) {
    if (goods && goods->tpl && goods->tpl->item) TipInfo::show(slot, bag::ItemTip::create(*goods->tpl->item), false, true);
}

void GoodsItem::onBuyClick(engine::Object*) { BuyWindow::open(goods); }

}  // namespace ui::arena
