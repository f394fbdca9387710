#pragma once

#include <cstdint>

#include "entities/Enums.h"
#include "ui/TipBox.h"

namespace ui::cdlist {

// Diamonds to finish a running cooldown at once: (s / 60 + 1) x 5 in single precision, truncated.
unsigned finishPrice(std::int64_t secondsLeft);
// The building window's price of a build queue: (s div 60) x 5 + 5.
unsigned buildQueuePrice(std::int64_t secondsLeft);
// Diamonds plus bound diamonds, summed in 64 bits, cover the price.
bool hasDiamonds(std::uint64_t price);
// The toast "diamond_not_enough" when the wallet falls short, else the finish confirm box of that
// price (dimmed, no auto-close), whose answer goes to the handler.
void offerFinish(unsigned price, const TipBox::StateHandler& handler);
// The same at the single-precision price of that cooldown; nothing unless it is running.
void offerFinishOf(entities::CDListType kind, const TipBox::StateHandler& handler);
// The toast of "open_on_level" filled with the level needed.
void showOpenOnLevel(int level);
void playClick();

}  // namespace ui::cdlist
