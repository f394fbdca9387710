/*
 * Shows one shop item and carries a purchase from click to request. initWithItemID builds the
 * widgets once and setCellData fills them, so a cell can be reused for another id. A buy click
 * checks the diamonds, then either buys at once or opens a question whose answer arrives in
 * onBuyAnswer. Both ways end in buy, which sends the request through dal::gMysteryShop. The cell
 * stores only the id and looks the template up again on each click.
 */
#include "ui/mysteryShop/SellItemCell.h"

#include <string>

#include "GameUtils.h"
#include "dal/MysteryShop.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/DiamondPrice.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/mysteryShop/PriceDescribe.h"
#include "ui/mysteryShop/QualityColour.h"
#include "ui/mysteryShop/SkipTipContent.h"

namespace ui::mysteryShop {

SellItemCell* SellItemCell::createWithItemID(unsigned id) {
    auto* cell = new SellItemCell();
    // Until autorelease the cell belongs to this function, so a failed init must delete it. An id
    // without a template or item fails here.
    if (!cell->initWithItemID(id)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool SellItemCell::initWithItemID(unsigned id) {
    if (!engine::Node::init()) return false;
    engine::Sprite* background = FrameSprite::create("ui/mysteryShop/sp_slotBg.png");
    background->setAnchorPoint(engine::Point(0, 0));
    setContentSize(background->getContentSize());
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(background);
    slot = bag::ItemSlot::create();
    slot->setPosition(85, 150);
    slot->setTouchPriority(-128);
    slot->setClickHandler(shared::bind(&SellItemCell::onSlotClick, this));
    addChild(slot);
    nameLabel = engine::Label::create("", "HelveticaNeue", 18, engine::Size(140, 0), engine::TextHAlignment::Left);
    nameLabel->setAnchorPoint(engine::Point(0, 1));
    nameLabel->setPosition(90, 155);
    addChild(nameLabel);
    prices = PriceDescribe::create();
    addChild(prices);
    buyButton = Scale9Button::create(GameUtils::getLocalizedString("mysteryshop_buy"),
                                     shared::bind(&SellItemCell::onBuyClick, this), SCALE9_BUTTON_NORMAL);
    buyButton->setPosition(150, 30);
    addChild(buyButton);
    // Filling comes last because setCellData writes into the widgets created above.
    return setCellData(id);
}

bool SellItemCell::setCellData(unsigned id) {
    const entities::MysteryShopItem* tpl = entities::gTemplate->findMysteryShopItemTpl(id);
    // Tested before the first write, so a refused id leaves the old item in place.
    if (!tpl || !tpl->item) return false;
    itemId = id;
    nameLabel->setText(tpl->item->name);
    // A quality outside 1 to 5 leaves the label in its present colour.
    nameLabel->setColor(qualityColour(tpl->item->quality, nameLabel->getColor()));
    prices->setPrices(std::uint32_t(tpl->priceDiamond), std::uint32_t(tpl->priceScore));
    // Keeps the right edge of the prices at x 212: a block 60 wide is centred at 182. setPrices
    // must run first, as it sets that width.
    prices->setPosition(212 - prices->getContentSize().width / 2, 90);
    slot->displayItem(*tpl->item);
    return true;
}

void SellItemCell::setItemCanSell(bool canSell) { buyButton->setEnabled(canSell); }

void SellItemCell::onSlotClick(engine::Object*) {
    const entities::MysteryShopItem* tpl = entities::gTemplate->findMysteryShopItemTpl(itemId);
    if (tpl && tpl->item) TipInfo::show(slot, bag::ItemTip::create(*tpl->item), false, true);
}

void SellItemCell::onBuyClick(engine::Object*) {
    const entities::MysteryShopItem* tpl = entities::gTemplate->findMysteryShopItemTpl(itemId);
    if (!tpl || !tpl->item) return;
    // Items without a diamond price skip this check.
    if (tpl->priceDiamond > 0 && !hasDiamonds(std::uint64_t(tpl->priceDiamond))) {
        TipText::show(GameUtils::getLocalizedString("mysteryshop_tips_lack_diamond"), 30, 1.8f, 0.6f);
        return;
    }
    if (dal::gMysteryShop->buyTipOff) {
        buy(tpl->tplid, tpl->lucky);
        return;
    }
    askedId = tpl->tplid;
    askedLucky = tpl->lucky;
    // Type 1 names only the diamond price, other types the score as well. The letters describe the
    // arguments in order, d for an int and s for a C string, hence the casts and c_str.
    const std::string question =
        tpl->type == 1 ? GameUtils::formatLocalized("mysteryshop_buy_item_tips1", "ds", int(tpl->priceDiamond), tpl->item->name.c_str())
                       : GameUtils::formatLocalized("mysteryshop_buy_item_tips2", "dds", int(tpl->priceDiamond),
                                                    int(tpl->priceScore), tpl->item->name.c_str());
    engine::Label* text =
        engine::Label::create(question, "HelveticaNeue", 20, engine::Size(380, 0), engine::TextHAlignment::Left);
    text->setAnchorPoint(engine::Point(0, 1));
    // The text hangs from its top left corner, 5 below the top of the 120 high content.
    text->setPosition(0, 115);
    // The tick box writes buyTipOff as soon as it is toggled, whatever the answer; the purchase
    // waits for onBuyAnswer.
    TipBox::confirm(SkipTipContent::create(text, &dal::gMysteryShop->buyTipOff),
                    TipBox::StateHandler(shared::bind_observer(&SellItemCell::onBuyAnswer, this, observer)), true, 0, false);
}

// Answers other than confirm send nothing.
void SellItemCell::onBuyAnswer(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) buy(askedId, askedLucky);
}

void SellItemCell::buy(std::uint32_t id, bool lucky) {
    // Disabled before sending, so a second click cannot repeat the request. setItemCanSell turns
    // the button on again.
    buyButton->setEnabled(false);
    dal::gMysteryShop->csBuyItem(id, lucky);
}

}  // namespace ui::mysteryShop
