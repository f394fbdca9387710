#pragma once

#include "scene/game/UIDamageText.h"

namespace scene::game {

// The amount of a immune hit.
class UIDamageImmuneText : public UIDamageText {
public:
    static UIDamageImmuneText* create(const std::string& amount);
    using UIDamageText::init;
    bool init(const std::string& amount) { return initWithParts(amount, "scene/game/immune.png", "ui/chars/game_remove_hp.png"); }
};

}  // namespace scene::game
