#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace support {

// Registers a two-frame animation under the name, its frames named after it.
void registerFigure(const std::string& animation, float width = 100, float height = 120);
// Whether the sprite loops forever and shows a frame of that animation (after a frame has run).
bool loops(const engine::Sprite* sprite, const std::string& animation);
// The delay per unit of the cached animation.
float delayOf(const std::string& animation);

}  // namespace support
