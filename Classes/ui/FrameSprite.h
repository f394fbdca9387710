#pragma once

#include <string>

#include "engine/Sprite.h"

namespace ui {

// Sheet frames for the feature windows: a frame that is not loaded gives an empty sprite (logged),
// so that a missing sheet leaves a gap on screen instead of a null child.
class FrameSprite {
public:
    static engine::Sprite* create(const std::string& frameName);
    // The frame in grey, or an empty sprite.
    static engine::Sprite* createGray(const std::string& frameName);
};

}  // namespace ui
