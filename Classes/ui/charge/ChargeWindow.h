#pragma once

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"
#include "ui/TipBoxState.h"

namespace engine {
class CharMapLabel;
}

namespace ui {
class LayoutBox;
}

namespace ui::charge {

class ChargeItem;

// The recharge window: the store's products as cards; a tap starts a store payment and the
// diamonds come later with the server's wallet update.
class ChargeWindow : public BaseWindow {
public:
    // After a payment starts, taps on the cards are ignored this long (a double tap pays once).
    static constexpr float kPaymentGuardSeconds = 2.0f;

    // Null, with the "payment disabled" box, without a store.
    static ChargeWindow* open();
    static ChargeWindow* create();
    // The "diamond_not_enough_charge" box; its confirmation opens the window.
    static void offer();

    bool init() override;
    void uiUpdate();
    void productListUpdate();
    void onMenuClick(ChargeItem* card);

    engine::CharMapLabel* getDiamondLabel() const { return diamondLabel; }
    LayoutBox* getCards() const { return cards; }

private:
    static void onOfferClosed(TipBoxState state);
    static void showPaymentDisabled();
    void endPaymentGuard(float dt);

    engine::CharMapLabel* diamondLabel = nullptr;
    LayoutBox* cards = nullptr;
    bool paymentStarted = false;
    shared::AutoObserver observer;
};

}  // namespace ui::charge
