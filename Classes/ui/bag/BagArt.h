#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace ui::bag {

// A sprite of the frame, else of the image file, else a blank one (the caches log the miss), so a
// screen never stops over missing art.
engine::Sprite* bagSprite(const std::string& name);
// Removes the info bubble holding the node, if it lies in one.
void closeBubbleOf(engine::Node* node);
// printf of one unsigned number.
std::string unsignedText(unsigned long long value);

}  // namespace ui::bag
