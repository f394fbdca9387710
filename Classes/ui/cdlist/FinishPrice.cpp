/*
 * Prices an early finish of a cooldown and puts the purchase to the player: offerFinishOf() looks
 * the cooldown up and prices it, offerFinish() checks the wallet and then asks. No diamonds are
 * taken here; the handler gets the answer.
 */
#include "ui/cdlist/FinishPrice.h"

#include "GameUtils.h"
#include "dal/CDList.h"
#include "dal/Character.h"
#include "engine/Audio.h"
#include "entities/CDListInfo.h"
#include "ui/TipText.h"

namespace ui::cdlist {

unsigned finishPrice(std::int64_t secondsLeft) {
    const float seconds = static_cast<float>(secondsLeft);
    // 90 seconds give (1.5 + 1) x 5 = 12.5, so 12; buildQueuePrice() gives 10 for the same time.
    return static_cast<unsigned>((seconds / 60.0f + 1.0f) * 5.0f);
}

// Whole minutes count: 0 to 59 seconds cost 5, 60 cost 10.
unsigned buildQueuePrice(std::int64_t secondsLeft) { return static_cast<unsigned>(secondsLeft / 60 * 5 + 5); }

bool hasDiamonds(std::uint64_t price) {
    const auto& wallet = dal::gCharacter->wallet;
    // Widening the first operand makes the whole sum 64-bit.
    return std::uint64_t{wallet.diamonds} + wallet.boundDiamonds >= price;
}

void offerFinish(unsigned price, const TipBox::StateHandler& handler) {
    if (!hasDiamonds(price)) {
        TipText::showStandard(GameUtils::getLocalizedString("diamond_not_enough"));
        return;
    }
    TipBox::confirm(TipBox::createFinishCDTip(static_cast<int>(price)), handler, true, 0, false);
}

void offerFinishOf(entities::CDListType kind, const TipBox::StateHandler& handler) {
    const entities::CDListInfo* entry = dal::gCDList->findCDList(kind);
    if (entry && entry->getExpireSec() > 0) offerFinish(finishPrice(entry->getExpireSec()), handler);
}

void showOpenOnLevel(int level) { TipText::showStandard(GameUtils::formatLocalized("open_on_level", "d", level)); }

void playClick() { engine::Audio::getInstance()->playEffect("sound/btn_click.mp3"); }

}  // namespace ui::cdlist
