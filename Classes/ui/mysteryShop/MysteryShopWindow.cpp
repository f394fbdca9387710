/*
 * Runs the mystery shop window: it joins the lucky player side and the goods side, shows the
 * counters and the refresh countdown, and turns server results into messages. init builds the
 * nodes, subscribes to the shop's events, requests fresh data and draws what is already held.
 * While the window is in the scene, a tick each second updates the countdown and may start an
 * automatic refresh. That refresh and the button share freshItemsActive, whose refreshInFlight
 * flag lets one request out at a time until refreshItemsResult clears it.
 */
#include "ui/mysteryShop/MysteryShopWindow.h"

#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/CDList.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/CDListInfo.h"
#include "shared/MachTimer.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/OpenWindow.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"
#include "ui/mysteryShop/LeftPart.h"
#include "ui/mysteryShop/RightPart.h"
#include "ui/mysteryShop/SkipTipContent.h"

namespace ui::mysteryShop {

namespace {

void toast(const char* key) { TipText::show(GameUtils::getLocalizedString(key), 30, 1.8f, 0.6f); }

// The left edge is anchored, so a longer text grows to the right and x can be taken from the end
// of the caption before it.
engine::Label* leftLabel(const std::string& text, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, "HelveticaNeue", 20);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    return label;
}

}  // namespace

MysteryShopWindow* MysteryShopWindow::open() {
    return openWindow<MysteryShopWindow>(AssetPacks{"res30-70"});
}

MysteryShopWindow* MysteryShopWindow::create() { return engine::createAutoreleased<MysteryShopWindow>(); }

bool MysteryShopWindow::init() {
    windowsType = WINDOW_MYSTERY_SHOP;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_MYSTERYSHOP);
    if (!initWithTitle(FrameSprite::create("ui/mysteryShop/lb_mystery_shop.png"),
                       GameUtils::getLocalizedString("mysteryshop_tabs"), 0, nullptr))
        return false;
    engine::Sprite* background = FrameSprite::create("ui/mysteryShop/sp_mysteryWinBg.png");
    background->setPositionY(-60);
    addChild(background);
    leftPart = LeftPart::create();
    leftPart->setPosition(-242, -74);
    addChild(leftPart);
    rightPart = RightPart::create();
    rightPart->setPosition(205, 60);
    addChild(rightPart);
    layoutLabels();
    refreshButton = Button::create("ui/mysteryShop/btn_fresh_now_n.png", "ui/mysteryShop/btn_fresh_now_p.png",
                                   shared::bind(&MysteryShopWindow::clickFreshItems, this));
    refreshButton->setPosition(345, -255);
    addChild(refreshButton);
    dal::MysteryShop* shop = dal::gMysteryShop;
    // The handlers are attached before the request below goes out, so its answer finds them in
    // place.
    shop->shopInfoEvent.attach(shared::bind_observer(&MysteryShopWindow::initDataHandler, this, observer));
    shop->luckyPlayerEvent.attach(shared::bind_observer(&MysteryShopWindow::handleLuckyInfoFresh, this, observer));
    shop->buyResultEvent.attach(shared::bind_observer(&MysteryShopWindow::buyItemResult, this, observer));
    shop->refreshResultEvent.attach(shared::bind_observer(&MysteryShopWindow::refreshItemsResult, this, observer));
    shop->csShopParticularInfo();
    // Draws from the data already in the shop object, so the window does not wait for the answer
    // to show something.
    initDataHandler();
    return true;
}

void MysteryShopWindow::layoutLabels() {
    engine::Label* timesLeft = leftLabel(GameUtils::getLocalizedString("mysteryshop_buy_times_left"), engine::Rgb{255, 255, 255});
    timesLeft->setPosition(-100, 225);
    addChild(timesLeft);
    // The text is a placeholder that setOtherCountHandler replaces before init ends. The position
    // follows the width of the localised caption, with a gap of 10.
    buyCountLabel = leftLabel("50/50", engine::Rgb{255, 255, 0});
    buyCountLabel->setPosition(timesLeft->getBoundingBox().maxX() + 10, 225);
    addChild(buyCountLabel);
    engine::Label* tips = leftLabel(GameUtils::getLocalizedString("mysteryshop_buy_tips"), engine::Rgb{255, 0, 0});
    tips->setPosition(-100, 200);
    addChild(tips);
    scoreSprite = FrameSprite::create("ui/mysteryShop/lb_integral.png");
    scoreSprite->setPosition(scoreSprite->getContentSize().width / 2 - 25, -230);
    addChild(scoreSprite);
    scoreLabel = leftLabel("000", engine::Rgb{255, 255, 255});
    scoreLabel->setPosition(scoreSprite->getBoundingBox().maxX() + 10, -230);
    addChild(scoreLabel);
    timeSprite = FrameSprite::create("ui/mysteryShop/lb_time_left.png");
    timeSprite->setPosition(timeSprite->getContentSize().width / 2 - 25, -265);
    addChild(timeSprite);
    countdownLabel = leftLabel("00:00:00", engine::Rgb{255, 255, 255});
    countdownLabel->setPosition(timeSprite->getBoundingBox().maxX() + 10, -265);
    addChild(countdownLabel);
}

void MysteryShopWindow::onEnter() {
    BigWindow::onEnter();
    // Paired with the unschedule in onExit, so the countdown and the automatic refresh run only
    // while the window is in the scene.
    schedule(&MysteryShopWindow::updateFreshTime, 1.0f);
}

void MysteryShopWindow::onExit() {
    unschedule(&MysteryShopWindow::updateFreshTime);
    BigWindow::onExit();
}

bool MysteryShopWindow::onBeforeSelectTab(int index) {
    // Tabs count from 0 and item types from 1, so the first tab shows type 1. The null tests here
    // let a tab be selected before init has created these nodes; initDataHandler shows the
    // selected tab's items at the end of init.
    if (rightPart) rightPart->showItemsWithType(index + 1);
    // The refresh button and the countdown belong to the first tab alone.
    const bool offer = index == 0;
    if (refreshButton) refreshButton->setVisible(offer);
    if (timeSprite) timeSprite->setVisible(offer);
    if (countdownLabel) countdownLabel->setVisible(offer);
    return BigWindow::onBeforeSelectTab(index);
}

void MysteryShopWindow::updateFreshTime(float) {
    const entities::CDListInfo* cooldown = dal::gCDList->findCDList(entities::CDLIST_MYSTERY_SHOP_REFRESH);
    // Without a cooldown entry the label shows zero and no automatic refresh is sent.
    if (!cooldown) {
        countdownLabel->setText("00:00:00");
        return;
    }
    std::int64_t remaining = cooldown->endTime - engine::Clock::nowSeconds();
    // The end second itself does not count as past: an end time of 1000 gives 0 at 1000 and starts
    // the refresh at 1001, where the difference is -1.
    if (remaining < 0) {
        // One automatic refresh for each end time the server sets.
        if (autoRefreshedEnd != cooldown->endTime && !refreshInFlight) {
            // Noted before sending, so a refused refresh is not repeated on each later tick. If
            // another request was in flight, the end time is not noted and a later tick tries
            // again.
            autoRefreshedEnd = cooldown->endTime;
            freshItemsActive();
        }
        // Keeps a negative time out of the label.
        remaining = 0;
    }
    countdownLabel->setText(shared::MachTimer::formatTime(int(remaining)));
}

// Both the timer and the button end up here. The flag is set before the request is sent, and a
// call made while it is set does nothing.
void MysteryShopWindow::freshItemsActive() {
    if (refreshInFlight) return;
    refreshInFlight = true;
    dal::gMysteryShop->csFreshShopItemList();
}

// Serves both the first drawing in init and each shop info event, so it redraws the goods of
// whichever tab is selected at that moment.
void MysteryShopWindow::initDataHandler() {
    rightPart->showItemsWithType(getSelectedTab() + 1);
    setOtherCountHandler();
}

void MysteryShopWindow::setOtherCountHandler() {
    const dal::MysteryShop* shop = dal::gMysteryShop;
    scoreLabel->setText(std::to_string(shop->points));
    scoreLabel->setPositionX(scoreSprite->getBoundingBox().maxX() + 10);
    buyCountLabel->setText(std::to_string(shop->buyLeft) + "/" + std::to_string(shop->buyTotal));
}

// A click does nothing while a refresh is pending, refreshes at once if the tip is turned off, and
// otherwise asks for confirmation with the price.
void MysteryShopWindow::clickFreshItems(engine::Object*) {
    if (refreshInFlight) return;
    if (dal::gMysteryShop->refreshTipOff) {
        freshItemsActive();
        return;
    }
    engine::Label* text = engine::Label::create(GameUtils::formatLocalized("mysteryshop_fresh_tips", "u", kRefreshPrice),
                                                "HelveticaNeue-Bold", 22);
    text->setAnchorPoint(engine::Point(0.5f, 1));
    text->setPosition(380 / 2 - 20, 100);
    engine::Sprite* diamond = FrameSprite::create("ui/common/icon_diamond_n.png");
    // The icon is a child of the label, so its position is measured from the label's own corner:
    // 20 past the end of the text, at half its height.
    text->addChild(diamond);
    diamond->setPosition(text->getContentSize().width + 20, text->getContentSize().height / 2);
    // The dialog content receives the address of the same flag tested above, so once it is set,
    // later clicks skip the question. The shop object must outlive the dialog.
    TipBox::confirm(SkipTipContent::create(text, &dal::gMysteryShop->refreshTipOff),
                    TipBox::StateHandler(shared::bind_observer(&MysteryShopWindow::onRefreshAnswer, this, observer)), true,
                    0, false);
}

void MysteryShopWindow::onRefreshAnswer(TipBoxState state) {
    // The guard is read now: an automatic refresh may have gone out while the box was open.
    if (state == TIPBOX_STATE_CONFIRM) freshItemsActive();
}

void MysteryShopWindow::handleLuckyInfoFresh(dal::LuckPlayerInfoFreshType type, entities::LuckyPlayerInfo* info) {
    leftPart->handleLuckyInfoFresh(type, info);
}

// The guard is released before the result is examined, so a refused refresh also leaves the button
// usable. Success updates the score and the purchase count here, not the list of goods; codes
// above 2 pass silently.
void MysteryShopWindow::refreshItemsResult(std::uint8_t result, std::uint32_t) {
    refreshInFlight = false;
    switch (result) {
        case 0: setOtherCountHandler(); break;
        case 1: toast("mysteryshop_tips_lack_diamond"); break;
        case 2: toast("mysteryshop_tips_lack_fresh_times"); break;
        default: break;
    }
}

// These codes are not those of refreshItemsResult: 1 means a full bag here but too few diamonds
// there. On success the counters are read from the shop object, which must already hold the new
// values.
void MysteryShopWindow::buyItemResult(std::uint8_t result, std::uint32_t) {
    switch (result) {
        case 0:
            toast("mysteryshop_buy_succeed");
            setOtherCountHandler();
            break;
        case 1: toast("mysteryshop_tips_bag_full"); break;
        case 2: toast("mysteryshop_tips_lack_diamond"); break;
        case 3: toast("mysteryshop_tips_lack_integral"); break;
        case 4: toast("mysteryshop_tips_lack_times"); break;
        default: break;
    }
}

}  // namespace ui::mysteryShop
