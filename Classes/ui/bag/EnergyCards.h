#pragma once

#include <cstdint>

namespace ui::bag {

// Energy cards fill the character's energy up to its cap; the tip and the use window share this.
constexpr std::uint32_t EnergyCap = 200;
constexpr std::int32_t EnergyCardType = 5;

enum class EnergyUse { Full, Fits, Overflows };

EnergyUse checkEnergyGain(std::uint64_t gain);
// What the cap still takes.
std::uint32_t energyRoom();
// Toasts the gain and sends the use of count cards.
void useEnergyCards(std::uint64_t itemId, std::uint16_t count, std::uint64_t gain);
void toastEnergyFull();

}  // namespace ui::bag
