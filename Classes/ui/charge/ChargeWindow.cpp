/*
 * Shows the store's products as a grid of cards and turns a tap on one into a payment request.
 * open() asks the payment interface to update its product list and then opens the window; init()
 * subscribes to the wallet and product events and also fills both parts at once. Later events run
 * uiUpdate() and productListUpdate() again. open() gives up when there is no payment interface,
 * because init() and the handlers use it unchecked.
 */
#include "ui/charge/ChargeWindow.h"

#include <string>

#include "GameUtils.h"
#include "PaymentInterface.h"
#include "SpriteFrameMgr.h"
#include "dal/AccountInstance.h"
#include "dal/Character.h"
#include "engine/CharMapLabel.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "shared/function.h"
#include "ui/ClickSound.h"
#include "ui/DigitLabel.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/TipBox.h"
#include "ui/charge/ChargeItem.h"

namespace ui::charge {

ChargeWindow* ChargeWindow::open() {
    PaymentInterface* payment = paymentInstance();
    if (!payment) {
        showPaymentDisabled();
        return nullptr;
    }
    payment->updateProductList();
    return openWindow<ChargeWindow>();
}

ChargeWindow* ChargeWindow::create() { return engine::createAutoreleased<ChargeWindow>(); }

void ChargeWindow::offer() {
    TipBox::confirm(GameUtils::getLocalizedString("diamond_not_enough_charge"),
                    TipBox::StateHandler(shared::bind(&ChargeWindow::onOfferClosed)), true, 0, false);
}

void ChargeWindow::onOfferClosed(TipBoxState state) {
    // States other than the confirmation are ignored.
    if (state == TIPBOX_STATE_CONFIRM) open();
}

void ChargeWindow::showPaymentDisabled() { engine::showMessageBox("payment disabled", "Error"); }

bool ChargeWindow::init() {
    windowsType = WINDOW_CHARGE;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_CHARGE);
    engine::Sprite* background = FrameSprite::create("ui/charge/window.png");
    if (!initWithBackground(background, true, 22, 46)) return false;
    engine::Sprite* title = FrameSprite::create("ui/charge/title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    engine::Sprite* bar = FrameSprite::create("ui/charge/diamon_bg.png");
    bar->setPositionY(-266);
    addChild(bar);
    const engine::Size barSize = bar->getContentSize();
    diamondLabel = DigitLabel::create("0", "ui/chars/charge_diamond_num.png", 17, 25, '0');
    diamondLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    diamondLabel->setPosition((barSize.width - 40) / 2 + 40, barSize.height / 2);
    bar->addChild(diamondLabel);
    dal::gCharacter->infoUpdateEvent.attach(shared::bind_observer(&ChargeWindow::uiUpdate, this, observer));
    // Fills the label now, in place of the "0" it was created with, without waiting for a wallet
    // event.
    uiUpdate();
    paymentInstance()->productListEvent.attach(shared::bind_observer(&ChargeWindow::productListUpdate, this, observer));
    // Shows the products already held; the list asked for in open() may arrive later through the
    // event.
    productListUpdate();
    return true;
}

void ChargeWindow::uiUpdate() {
    // Bound diamonds are not part of this figure.
    diamondLabel->setText(std::to_string(dal::gCharacter->wallet.diamonds));
}

void ChargeWindow::productListUpdate() {
    // The old grid goes as a whole and a new one is built, so cards of products no longer listed
    // disappear.
    if (cards) cards->removeFromParent();
    cards = LayoutBox::create();
    const auto& products = paymentInstance()->products;
    for (std::size_t i = 0; i < products.size(); ++i) {
        // The index picks the card's picture, so the list order decides which picture a product
        // gets.
        ChargeItem* card = ChargeItem::create(int(i), products[i], shared::bind_observer(&ChargeWindow::onMenuClick, this, observer));
        if (card) cards->addChild(card);
    }
    cards->layoutWithGrid(2, 3, 45, 25);
    cards->setPositionY(-17);
    addChild(cards);
}

void ChargeWindow::onMenuClick(ChargeItem* card) {
    // Taps within two seconds of a started payment end here, before the click sound.
    if (paymentStarted) return;
    playClickSound();
    const ProductItemInfo& product = card->getProduct();
    const bool started = paymentInstance()->doPayment(int(dal::AccountInstance::getInstance()->areaId),
                                                      dal::gCharacter->selfInfo.uid,
                                                      dal::gCharacter->loginUserName.c_str(), product.code.c_str(),
                                                      product.value);
    // paymentStarted is still false here, so after a refusal the player can tap again at once.
    if (!started) {
        showPaymentDisabled();
        return;
    }
    paymentStarted = true;
    scheduleOnce(&ChargeWindow::endPaymentGuard, kPaymentGuardSeconds);
}

void ChargeWindow::endPaymentGuard(float) { paymentStarted = false; }

}  // namespace ui::charge
