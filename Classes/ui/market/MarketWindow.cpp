/*
 * Shows the market: one goods panel per tab above a bar with both diamond balances and a charge
 * button. init builds the panels and the bar, subscribes to market and character updates and asks
 * for the goods. From then on refresh passes each page the market holds to its panel and sets
 * which upper tabs are visible, while refreshWallet rewrites only the balances.
 */
#include "ui/market/MarketWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Market.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/market/PagePanelA.h"

namespace ui::market {

namespace {

// Shared by the icons, the counts and the charge button, so the bar stays on one line over the
// bottom strip at -254.
constexpr float kWalletY = -259;
// The upper tabs show from these VIP levels, one step before their goods can be bought.
constexpr unsigned kTabFourVip = 3;
constexpr unsigned kTabFiveVip = 6;

}  // namespace

MarketWindow* MarketWindow::open() {
    return openWindow<MarketWindow>();
}

MarketWindow* MarketWindow::create() { return engine::createAutoreleased<MarketWindow>(); }

bool MarketWindow::init() {
    windowsType = WINDOW_MARKET;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MARKET);
    if (!initWithTitle("ui/market/title.png", GameUtils::getLocalizedString("market.tabs"), 0, nullptr))
        return false;
    engine::Sprite* bottom = FrameSprite::create("ui/market/bottom.png");
    bottom->setPositionY(-254);
    addChild(bottom);
    for (int tab = 0; tab < kTabCount; ++tab) {
        panels[std::size_t(tab)] = PagePanelA::create();
        addChild(panels[std::size_t(tab)]);
        associateToTab(panels[std::size_t(tab)], unsigned(tab));
    }
    // Creates the labels that refreshWallet writes to, so it must come before that call and before
    // the subscriptions.
    layoutWallet();
    dal::gMarket->marketUpdateEvent.attach(shared::bind_observer(&MarketWindow::refresh, this, observer));
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&MarketWindow::refreshWallet, this, observer));
    // Asked for after subscribing, so that an update raised by the fetch reaches refresh.
    dal::gMarket->tryFetch();
    // Draws whatever pages the market already holds, without waiting for an update.
    refresh();
    refreshWallet();
    return true;
}

engine::Label* MarketWindow::walletCount(const char* icon, float x) {
    engine::Sprite* sprite = FrameSprite::create(icon);
    sprite->setPosition(x, kWalletY);
    addChild(sprite);
    engine::Label* count = engine::Label::create("", "HelveticaNeue-Bold", 28);
    count->setColor(engine::Rgb{250, 255, 171});
    count->setAnchorPoint(engine::Point(0, 0.5f));
    // Starts at the icon's right edge with a left anchor, so the number grows to the right; the
    // two icons, at -400 and -220, leave 180 for an icon and its number.
    count->setPosition(sprite->getBoundingBox().maxX(), kWalletY);
    addChild(count);
    return count;
}

void MarketWindow::layoutWallet() {
    diamondLabel = walletCount("ui/common/icon_diamond_n.png", -400);
    boundDiamondLabel = walletCount("ui/common/icon_diamond_bind_n.png", -220);
    Button* charge = Button::create("ui/market/charge_n.png", "ui/market/charge_p.png",
                                    shared::bind(&MarketWindow::onChargeClick, this));
    charge->setPosition(270, kWalletY);
    addChild(charge);
}

void MarketWindow::refresh() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const dal::Market::Goods* page = dal::gMarket->getPageData(std::size_t(tab));
        // A page the market does not have leaves its panel as it was.
        if (page) panels[std::size_t(tab)]->refresh(*page);
    }
    const unsigned vipLevel = dal::gCharacter->selfInfo.vipLevel;
    // The comparison is strict: at VIP 3 this tab is hidden and at 4 it shows, and the next one
    // changes between 6 and 7. Only the level counts here, whereas a goods cell also requires the
    // VIP to be active.
    setTabVisible(4, vipLevel > kTabFourVip);
    setTabVisible(5, vipLevel > kTabFiveVip);
}

void MarketWindow::refreshWallet() {
    diamondLabel->setText(std::to_string(dal::gCharacter->wallet.diamonds));
    boundDiamondLabel->setText(std::to_string(dal::gCharacter->wallet.boundDiamonds));
}

void MarketWindow::onChargeClick(engine::Object*) { charge::ChargeWindow::open(); }

}  // namespace ui::market
