#pragma once

#include <cstdint>

#include "entities/Enums.h"
#include "ui/TipBox.h"

namespace ui {

// What the player holds to pay in diamonds: diamonds plus bound diamonds, summed in 64 bits; 0
// before the character is known.
std::uint64_t diamondsHeld();
bool hasDiamonds(std::uint64_t price);
// The same, with the toast "diamond_not_enough" when the wallet falls short.
bool hasDiamondsOrToast(std::uint64_t price);

// Diamonds to finish a running cooldown at once: (s / 60 + 1) x 5 in single precision, truncated.
unsigned finishPrice(std::int64_t secondsLeft);
// The building window's price of a build queue: (s div 60) x 5 + 5.
unsigned buildQueuePrice(std::int64_t secondsLeft);

// The confirm box of a diamond price, the key's text filled with it (dimmed, no auto-close), whose
// answer goes to the handler; only the toast when the wallet falls short.
void offerDiamondPrice(const char* confirmKey, unsigned price, const TipBox::StateHandler& handler);
// The same with the cooldown finish box of that price.
void offerFinish(unsigned price, const TipBox::StateHandler& handler);
// The same at the single-precision price of that cooldown; nothing unless it is running.
void offerFinishOf(entities::CDListType kind, const TipBox::StateHandler& handler);

}  // namespace ui
