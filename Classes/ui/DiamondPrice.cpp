/*
 * Turns remaining seconds into diamond prices and puts a purchase to the player. An offer first
 * compares the price with the wallet: enough opens a confirm box carrying the caller's handler,
 * too little shows only a toast. No diamonds are deducted here.
 */
#include "ui/DiamondPrice.h"

#include "GameUtils.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "entities/CDListInfo.h"
#include "ui/TipText.h"

namespace ui {

std::uint64_t diamondsHeld() {
    if (!dal::gCharacter) return 0;
    const auto& wallet = dal::gCharacter->wallet;
    return std::uint64_t{wallet.diamonds} + wallet.boundDiamonds;
}

bool hasDiamonds(std::uint64_t price) { return diamondsHeld() >= price; }

bool hasDiamondsOrToast(std::uint64_t price) {
    if (hasDiamonds(price)) return true;
    TipText::showStandard(GameUtils::getLocalizedString("diamond_not_enough"));
    return false;
}

unsigned finishPrice(std::int64_t secondsLeft) {
    const float seconds = static_cast<float>(secondsLeft);
    // The minutes keep their fraction: 90 s gives (1.5 + 1) x 5 = 12.5, cut to 12.
    return static_cast<unsigned>((seconds / 60.0f + 1.0f) * 5.0f);
}

// Only whole minutes count: 90 s gives 1 x 5 + 5 = 10, where finishPrice gives 12.
unsigned buildQueuePrice(std::int64_t secondsLeft) { return static_cast<unsigned>(secondsLeft / 60 * 5 + 5); }

void offerDiamondPrice(const char* confirmKey, unsigned price, const TipBox::StateHandler& handler) {
    if (hasDiamondsOrToast(price))
        TipBox::confirm(TipBox::createDiamondTip(confirmKey, static_cast<int>(price)), handler, true, 0, false);
}

void offerFinish(unsigned price, const TipBox::StateHandler& handler) {
    if (hasDiamondsOrToast(price))
        TipBox::confirm(TipBox::createFinishCDTip(static_cast<int>(price)), handler, true, 0, false);
}

void offerFinishOf(entities::CDListType kind, const TipBox::StateHandler& handler) {
    const entities::CDListInfo* entry = dal::gCDList->findCDList(kind);
    if (entry && entry->getExpireSec() > 0) offerFinish(finishPrice(entry->getExpireSec()), handler);
}

}  // namespace ui
