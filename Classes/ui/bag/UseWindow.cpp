/*
 * Asks how many items of one stack to use and sends the request to the bag. initWithGoodsInfo()
 * notes the uid and whether the item is an energy card. confirm() uses other props directly, but
 * first compares an energy card's gain with the room left, which may lead through a confirmation
 * tip to confirmUse(). Both look the item up again before using it.
 */
#include "ui/bag/UseWindow.h"

#include "GameUtils.h"
#include "dal/Bag.h"
#include "engine/Log.h"
#include "entities/ItemInfo.h"
#include "entities/ItemTpl.h"
#include "ui/ClickSound.h"
#include "ui/OpenWindow.h"
#include "ui/Scale9Button.h"
#include "ui/ScrollLabel.h"
#include "ui/TipBox.h"
#include "ui/bag/BagArt.h"
#include "ui/bag/EnergyCards.h"
#include "ui/bag/StackWindowParts.h"

namespace ui::bag {

void UseWindow::open(const entities::ItemInfo& item) { openWindow<UseWindow>(&UseWindow::initWithGoodsInfo, item); }

UseWindow::~UseWindow() = default;

bool UseWindow::initWithGoodsInfo(const entities::ItemInfo& item) {
    const entities::ItemPropInfo* prop = item.toItemPropInfo();
    if (prop && prop->count == 0) {
        engine::log("%s window: item %llu has an empty stack", "use", static_cast<unsigned long long>(item.uid));
        return false;
    }
    if (!item.tpl || !prop || !initStackFrame(*this, "ui/bag/use_title.png", 115)) return false;
    itemUid = item.uid;
    if (const entities::ItemPropCardTpl* card = item.tpl->toItemPropCardTpl()) {
        // Cards of this type take the energy path in confirm(), where cardValue is the gain of a
        // single card.
        energyCard = card->param1 == EnergyCardType;
        cardValue = card->param3;
    }
    wheel = addCountWheel(*this, prop->count, -85);
    // Energy cards start the wheel at 1, other props at the whole stack.
    wheel->setPublicNodePos(energyCard ? 1 : prop->count);
    confirmButton = addFootButton(*this, "btn.confirm", -120,
                                  ClickableNode::Handler(shared::bind_observer(&UseWindow::onMenuClick, this, autoObserver)));
    cancelButton = addFootButton(*this, "btn.cancel", 120,
                                 ClickableNode::Handler(shared::bind_observer(&UseWindow::onMenuClick, this, autoObserver)));
    return true;
}

void UseWindow::onMenuClick(engine::Object* sender) {
    playClickSound();
    if (sender == confirmButton) {
        confirm();
    } else {
        closeWindow(false);
    }
}

void UseWindow::confirm() {
    const auto count = static_cast<std::uint16_t>(wheel->getValue());
    if (!dal::gBag->findItemByItemId(itemUid)) {
        closeWindow(false);
        return;
    }
    if (!energyCard) {
        dal::gBag->use(itemUid, count);
        closeWindow(false);
        return;
    }
    // Three cards worth 50 each give a gain of 150; the cast keeps the product in 64 bits.
    const std::uint64_t gain = static_cast<std::uint64_t>(count) * cardValue;
    switch (checkEnergyGain(gain)) {
        case EnergyUse::Full:
            // Nothing is used and the window stays open.
            toastEnergyFull();
            return;
        case EnergyUse::Fits:
            useEnergyCards(itemUid, count, gain);
            closeWindow(false);
            return;
        case EnergyUse::Overflows:
            // The count is bound now, so moving the wheel later does not change what is confirmed.
            TipBox::confirm(GameUtils::formatLocalized("main.energy_add_confirm", "u", energyRoom()).c_str(),
                            TipBox::StateHandler(shared::bind_observer(&UseWindow::confirmUse, this,
                                                                       autoObserver.observer(), count)),
                            true, 0, false);
            return;
    }
}

void UseWindow::confirmUse(TipBoxState state, std::uint16_t count) {
    if (state != TIPBOX_STATE_CONFIRM) return;
    // The room is asked for again, since energy may have changed while the tip was open. It is
    // passed in place of the full gain.
    if (dal::gBag->findItemByItemId(itemUid)) useEnergyCards(itemUid, count, energyRoom());
    closeWindow(false);
}

}  // namespace ui::bag
