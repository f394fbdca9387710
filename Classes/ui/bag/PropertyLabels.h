#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Types.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace ui::bag {

// The number labels both property panels share: left-anchored "HelveticaNeue", and the thirteen
// property values in two columns (the left column's x, and the x of its last row).
engine::Label* addPropertyLabel(engine::Node& panel, const engine::Point& at, float size);
std::array<engine::Label*, 13> addPropertyValueLabels(engine::Node& panel, float leftX, float lastLeftX);
void showPropertyValues(const std::array<engine::Label*, 13>& labels, const std::array<std::uint32_t, 13>& values);
// The rank template's name, empty when the table has no such rank.
std::string rankName(std::uint16_t rankLevel);

}  // namespace ui::bag
