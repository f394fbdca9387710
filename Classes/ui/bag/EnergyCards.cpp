/*
 * Works out whether energy cards still fit under the cap and sends their use. useEnergyCards()
 * checks nothing itself, so a caller has to ask checkEnergyGain() first.
 */
#include "ui/bag/EnergyCards.h"

#include "GameUtils.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "ui/TipText.h"

namespace ui::bag {

EnergyUse checkEnergyGain(std::uint64_t gain) {
    // Held in 64 bits so that adding a large gain does not wrap round.
    const std::uint64_t energy = dal::gCharacter->energy;
    if (energy >= EnergyCap) return EnergyUse::Full;
    // Reaching the cap exactly still fits: at 150 a gain of 50 fits and 51 overflows.
    return energy + gain <= EnergyCap ? EnergyUse::Fits : EnergyUse::Overflows;
}

std::uint32_t energyRoom() {
    const std::uint32_t energy = dal::gCharacter->energy;
    // Energy may lie above the cap; without this test the unsigned subtraction would wrap to a
    // huge number.
    return energy >= EnergyCap ? 0 : EnergyCap - energy;
}

void useEnergyCards(std::uint64_t itemId, std::uint16_t count, std::uint64_t gain) {
    TipText::showStandard(GameUtils::formatLocalized("main.energy_gained", "u", static_cast<unsigned>(gain)));
    dal::gBag->use(itemId, count);
}

void toastEnergyFull() { TipText::showStandard(GameUtils::getLocalizedString("main.energy_full")); }

}  // namespace ui::bag
