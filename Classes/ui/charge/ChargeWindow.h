#pragma once

#include "ui/TipBoxState.h"

namespace ui::charge {

// The recharge window: diamonds bought through the store.
class ChargeWindow {
public:
    static void open();
    // The "diamond_not_enough_charge" box; its confirmation opens the window.
    static void offer();

private:
    static void onOfferClosed(TipBoxState state);
};

}  // namespace ui::charge
