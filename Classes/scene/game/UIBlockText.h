#pragma once

#include "scene/game/UIDamageText.h"

namespace scene::game {

// The amount of a blocked hit.
class UIBlockText : public UIDamageText {
public:
    static UIBlockText* create(const std::string& amount);
    using UIDamageText::init;
    bool init(const std::string& amount) { return initWithParts(amount, "scene/game/block_bg.png", "ui/chars/game_block.png"); }
};

}  // namespace scene::game
