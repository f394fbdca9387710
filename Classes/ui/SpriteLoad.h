#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

// A frame of a loaded sheet, else an image file of that name; null when neither exists.
engine::Sprite* findSprite(const std::string& name);
// The same, or an empty sprite with a log line: missing fixed art leaves the layout whole.
engine::Sprite* fixedSprite(const std::string& name);
// A sprite playing an animation of the cache after loading its file: for ever, or once and then
// gone. Null, with a log line, when the animation is missing.
engine::Sprite* animatedSprite(const std::string& plist, const std::string& name, bool loop);
// A left-middle anchored label.
engine::Label* leftLabel(const std::string& text, const char* font, float size, const engine::Rgb& colour);
// Runs an animation of the cache on the sprite after loading its file, for ever or once; 0 keeps
// the animation's own frame time. False when the animation is missing, logged once per name.
bool runAnimationOn(engine::Sprite* sprite, const std::string& plist, const std::string& name, float frameSeconds,
                    bool loop);

}  // namespace ui
