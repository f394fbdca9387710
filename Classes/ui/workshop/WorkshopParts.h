#pragma once

#include <cstdint>
#include <string>

#include "engine/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace engine

namespace ui::bag {
class ItemSlot;
}

namespace ui::workshop {

// Bits of the workshop's panels that every tab shares.
constexpr std::uint64_t HeldItem = ~std::uint64_t{0};  // setItem's "re-read what is held"

void toastKey(const char* key);
void alertKey(const char* key);
std::uint32_t gold();
// The slot's rectangle on screen (its icon's world position, the slot's size) holds the touch.
bool slotHolds(const bag::ItemSlot& slot, engine::Touch* touch);
engine::Label* textLabel(const std::string& text, const char* font, float size, const engine::Rgb& colour,
                         const engine::Point& anchor);
void setUnsignedText(engine::Label* label, unsigned long long value);
void playSound(const char* file);
// A table cell's background from its lower-left corner, shown or hidden.
engine::Sprite* addCellBackground(engine::Node* cell, const char* file, bool shown);
// Shows the sprite and plays the cached animation of that name on it once.
void playOnce(engine::Sprite* sprite, const char* animation);

}  // namespace ui::workshop
