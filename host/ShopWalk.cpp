/*
 * Walks through the market, a VIP card purchase and the lottery as a chain of callbacks: a step
 * taps something, then either schedules the next one a moment later or subscribes to the event
 * that will run it. Steps that follow a tap look their window up again on the scene rather than
 * keep a pointer, since it may have closed meanwhile. A step that lacks what it needs ends the
 * walk through finish() with the reason as the outcome, so the caller hears of an early stop in
 * the same way as of a full walk.
 */
#include "ShopWalk.h"

#include <cstdio>
#include <vector>

#include "SceneWalk.h"
#include "TopOfScene.h"
#include "dal/Character.h"
#include "dal/Market.h"
#include "dal/Vip.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "entities/ItemTpl.h"
#include "entities/QuestTpl.h"
#include "testing/NodeQueries.h"
#include "ui/Button.h"
#include "ui/Scale9Button.h"
#include "ui/TipBox.h"
#include "ui/market/BuyWindow.h"
#include "ui/market/GoodsItem.h"
#include "ui/market/MarketWindow.h"
#include "ui/market/PagePanelA.h"
#include "ui/vip/VipBuys.h"
#include "ui/vip/VipItem.h"
#include "ui/vip/VipTurn.h"
#include "ui/vip/VipWindow.h"

namespace {

// The market's tab of the first server page: goods every VIP level can buy.
constexpr int GoodsTab = 1;
// The longest watchSpin() waits for the draw, counted from the tap on the draw button.
constexpr float SpinLimitSeconds = 30;

// Takes null, so that the result of topOfScene() can be passed straight in when the window is
// already gone.
void closeTop(ui::BaseWindow* window) {
    if (window) window->closeWindow(false);
}

}  // namespace

ShopWalk* ShopWalk::create() { return engine::createAutoreleased<ShopWalk>(); }

void ShopWalk::start(const std::string& screenshots, const Done& done) {
    screenshots_ = screenshots;
    // Stored before the scene is checked: finish() does nothing without a callback, and the
    // missing scene would go unreported.
    done_ = done;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return finish("no scene for the shops");
    running->addChild(this);
    scheduleOnce(&ShopWalk::openMarket, 0.2f);
}

void ShopWalk::openMarket(float) {
    if (!ui::market::MarketWindow::open()) return finish("the market did not open");
    // the goods come with the answer to the fetch on opening
    scheduleOnce(&ShopWalk::tapGoods, 0.5f);
}

void ShopWalk::tapGoods(float) {
    auto* market = topOfScene<ui::market::MarketWindow>();
    if (!market) return finish("the market closed");
    const auto goods = engine::testing::findAll<ui::market::GoodsItem>(static_cast<engine::Node*>(market->getPanel(GoodsTab)));
    engine::log("demo: market open: %zu goods on the first tab, %u diamonds", goods.size(),
                dal::gCharacter->wallet.diamonds);
    picture("market");
    // Buys the first available item only: the return inside the loop leaves after one tap, so the
    // line below the loop is reached just when no item was available, or the tab was empty.
    for (ui::market::GoodsItem* item : goods) {
        if (!item->isAvailable()) continue;
        item->getBuyButton()->activate(nullptr);
        return scheduleOnce(&ShopWalk::confirmBuy, 0.2f);
    }
    finish("no goods to buy");
}

void ShopWalk::confirmBuy(float) {
    auto* dialog = topOfScene<ui::market::BuyWindow>();
    if (!dialog) return finish("the buy dialog did not open");
    engine::log("demo: buying %u of %s for %s diamonds", dialog->quantity(), dialog->getGoods().item->name.c_str(),
                dialog->getTotalLabel()->getText().c_str());
    picture("market-buy");
    // Subscribed before the tap, so that an answer arriving while the button is still being
    // handled is not missed.
    dal::gMarket->buyEvent.once(shared::bind_observer(&ShopWalk::onBought, this, observer_));
    dialog->getConfirmButton()->activate(nullptr);
}

// The result is logged but not tested: a refused purchase also goes on to the VIP window. The
// dialog is closed before the market it was opened from.
void ShopWalk::onBought(dal::Market::RC_buy result) {
    engine::log("demo: the market answered %d, %u diamonds left", static_cast<int>(result),
                dal::gCharacter->wallet.diamonds);
    closeTop(topOfScene<ui::market::BuyWindow>());
    closeTop(topOfScene<ui::market::MarketWindow>());
    scheduleOnce(&ShopWalk::openVip, 0.2f);
}

void ShopWalk::openVip(float) {
    ui::vip::VipWindow* window = ui::vip::VipWindow::open();
    // The empty check is what allows front() to be called on the cards below.
    if (!window || !window->getBuys() || window->getBuys()->getCards().empty()) return finish("the VIP window has no cards");
    engine::log("demo: VIP window open: level %u, %s", static_cast<unsigned>(dal::gCharacter->selfInfo.vipLevel),
                dal::gCharacter->selfInfo.vipActive ? "active" : "not active");
    picture("vip");
    window->getBuys()->getCards().front()->getButton()->activate(nullptr);
    scheduleOnce(&ShopWalk::tapCard, 0.2f);
}

void ShopWalk::tapCard(float) {
    auto* window = topOfScene<ui::vip::VipWindow>();
    if (!window) return finish("the VIP window closed");
    ui::vip::VipBuys* buys = window->getBuys();
    engine::log("demo: card of %u months chosen", static_cast<unsigned>(buys->getSelectedKind()));
    buys->getOpenButton()->activate(nullptr);
    scheduleOnce(&ShopWalk::confirmCard, 0.2f);
}

void ShopWalk::confirmCard(float) {
    ui::TipBox* box = topOfScene<ui::TipBox>();
    if (!box || !box->getConfirmButton()) return finish("no confirmation for the card");
    picture("vip-card");
    // Subscribed before the tap, as for the market. This event carries no result, so onCard()
    // reads the level and the diamonds from the character instead.
    dal::gVip->vipUpdateEvent.once(shared::bind_observer(&ShopWalk::onCard, this, observer_));
    box->getConfirmButton()->activate(nullptr);
}

void ShopWalk::onCard() {
    engine::log("demo: card bought: VIP level %u, %u diamonds left",
                static_cast<unsigned>(dal::gCharacter->selfInfo.vipLevel), dal::gCharacter->wallet.diamonds);
    closeTop(topOfScene<ui::vip::VipWindow>());
    scheduleOnce(&ShopWalk::openLottery, 0.2f);
}

void ShopWalk::openLottery(float) {
    ui::vip::VipTurn* turn = ui::vip::VipTurn::open();
    if (!turn || turn->getRunList().empty()) return finish("the lottery has no prizes");
    engine::log("demo: lottery open: %zu prizes, stage %u", turn->getRunList().size(),
                static_cast<unsigned>(dal::gVip->lotteryState));
    picture("lottery");
    turn->getDrawButton()->activate(nullptr);
    // The clock starts anew here, as watchSpin() adds each interval to it.
    waited_ = 0;
    schedule(&ShopWalk::watchSpin, 0.5f);
}

void ShopWalk::watchSpin(float dt) {
    auto* turn = topOfScene<ui::vip::VipTurn>();
    waited_ += dt;
    // Keeps waiting while the window shows, the limit is not reached and the draw is incomplete,
    // that is, still spinning or without results. At 0.5 s a look, 30 s is about 60 looks. A
    // closed window ends the wait at once.
    if (turn && (turn->isSpinning() || dal::gVip->lotteryResults.empty()) && waited_ < SpinLimitSeconds) return;
    unschedule(&ShopWalk::watchSpin);
    // Decided by the results, not by the clock: if the limit ran out but a result is there, the
    // draw is still reported. This check also keeps back() below from being called on an empty
    // list.
    if (!turn || dal::gVip->lotteryResults.empty()) return finish("the lottery did not spin");
    engine::log("demo: the lottery drew prize %u after %u steps, stage %u", dal::gVip->lotteryResults.back()->id,
                turn->getStepsDone(), static_cast<unsigned>(dal::gVip->lotteryState));
    picture("lottery-drawn");
    // a draw makes the close ask about ending the cycle: the walk leaves the window on its own
    turn->removeFromParent();
    finish("shops walked");
}

void ShopWalk::picture(const char* name) {
    if (screenshots_.empty()) return;
    char file[64];
    // The counter goes up before it is printed, so the first picture, "market", becomes
    // "/shop-01-market.png". The log skips the leading slash with file + 1.
    std::snprintf(file, sizeof file, "/shop-%02d-%s.png", ++pictures_, name);
    if (!SceneWalk::saveScreen(screenshots_ + file)) engine::log("demo: the picture %s could not be written", file + 1);
}

// Only the first call has an effect, as the callback is moved out. It goes into a local because
// removing the node from the scene may destroy the walk; after that no member may be touched.
void ShopWalk::finish(const char* outcome) {
    if (!done_) return;
    Done done = std::move(done_);  // called once
    removeFromParent();
    done(outcome);
}
