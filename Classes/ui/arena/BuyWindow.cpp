/*
 * Lets the player pick a quantity of one rank shop item and pays for it in medals. The goods are
 * checked and copied first, then the panel, the wheel and the buttons are built; turning the wheel
 * updates the total, and confirming sends the order. All clicks share one handler that tells them
 * apart by sender. The window closes on cancel or when the purchase event reports success.
 */
#include "ui/arena/BuyWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Arena.h"
#include "dal/Bag.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "entities/HoroscopeTpl.h"
#include "entities/ItemTpl.h"
#include "entities/RankGoodsItems.h"
#include "ui/BuyPanel.h"
#include "ui/ClickSound.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"

namespace ui::arena {

BuyWindow* BuyWindow::open(entities::RankGoodsItems* goods) {
    return openWindow<BuyWindow>(goods);
}

// On failure the window is deleted by hand, since it joins the autorelease pool only after its
// set-up has succeeded.
BuyWindow* BuyWindow::create(entities::RankGoodsItems* goods) {
    auto* window = new BuyWindow();
    if (!window->initWithItem(goods)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

bool BuyWindow::initWithItem(entities::RankGoodsItems* goods) {
    if (!goods || !goods->tpl || !goods->tpl->item) {
        engine::log("rank buywindow item is null");
        return false;
    }
    tplid = goods->tpl->tplid;
    unitPrice = goods->tpl->price;
    item = goods->tpl->item;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MARKET);
    if (!initWithBackground(engine::Sprite::createWithFrameName("ui/common/tipwindow.png"), true, 32, 35)) return false;
    // Comes before the wheel, whose update handler writes the total into the panel made here.
    layoutPanel();
    wheel = ScrollLabel::create(SCROLL_NUMBER_RANGE);
    wheel->setScale(0.8f);
    wheel->setPosition(-50, -85);
    wheel->updateHandler = shared::bind(&BuyWindow::onUpdateNumber, this);
    addChild(wheel);
    // Gives each button its own callback to the same handler.
    const auto click = [this] { return shared::bind(&BuyWindow::onMenuClick, this); };
    confirmButton = Scale9Button::create(GameUtils::getLocalizedString("btn.confirm"), click(), SCALE9_BUTTON_NORMAL);
    confirmButton->setPosition(-120, -185);
    addChild(confirmButton);
    cancelButton = Scale9Button::create(GameUtils::getLocalizedString("btn.cancel"), click(), SCALE9_BUTTON_NORMAL);
    cancelButton->setPosition(120, -185);
    addChild(cancelButton);
    dal::gArena->goodsBuyEvent.attach(shared::bind_observer(&BuyWindow::MarketBuyResponse, this, observer));
    return true;
}

void BuyWindow::layoutPanel() {
    // The panel gets the same click handler, so a click that comes from neither button shows the
    // item's details.
    head = BuyPanel::addTo(this, *item, unitPrice, "ui/common/icon_medal_n.png", 5, shared::bind(&BuyWindow::onMenuClick, this));
}

// The total and the order both take the number from here, so what is shown is what is bought. A
// wheel value of 0 or below counts as 1.
unsigned BuyWindow::quantity() const {
    const int value = wheel->getValue();
    return value > 0 ? unsigned(value) : 1u;
}

void BuyWindow::onUpdateNumber() {
    // Widened to 64 bits before multiplying: 100,000 medals times 50,000 is 5,000,000,000, which
    // would not fit in 32 bits.
    head.showTotal(std::uint64_t(unitPrice) * quantity());
}

void BuyWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == cancelButton) {
        closeWindow(false);
    } else if (sender == confirmButton) {
        const unsigned count = quantity();
        // Having exactly enough is accepted: 4 pieces at 30 need 120 medals, so 120 pass and 119
        // bring the toast.
        if (std::uint64_t(unitPrice) * count > dal::gBag->getBagItemCountByTplId(kMedalTplId)) {
            TipText::show(GameUtils::getLocalizedString("medal_not_enough"), 30, 1.8f, 0.6f);
            return;
        }
        // Disabled before the order goes out, so a second tap cannot send it twice.
        confirmButton->setEnabled(false);
        dal::gArena->csMarketBuy(tplid, count);
    } else {
        TipInfo::show(head.slot, bag::ItemTip::create(*item), false, true);
    }
}

void BuyWindow::MarketBuyResponse(unsigned char result) {
    if (result != 0) return;  // the shop shows why
    TipText::show(GameUtils::getLocalizedString("market.buy_ok"), 30, 1.8f, 0.6f);
    closeWindow(false);
}

}  // namespace ui::arena
