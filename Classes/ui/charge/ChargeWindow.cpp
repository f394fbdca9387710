#include "ui/charge/ChargeWindow.h"

#include "GameUtils.h"
#include "engine/Log.h"
#include "shared/function.h"
#include "ui/TipBox.h"

namespace ui::charge {

void ChargeWindow::open() { engine::log("recharge window asked"); }

void ChargeWindow::offer() {
    TipBox::confirm(GameUtils::getLocalizedString("diamond_not_enough_charge"),
                    TipBox::StateHandler(shared::bind(&ChargeWindow::onOfferClosed)), true, 0, false);
}

void ChargeWindow::onOfferClosed(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) open();
}

}  // namespace ui::charge
