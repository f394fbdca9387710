#pragma once

#include "scene/game/UIDamageText.h"

namespace scene::game {

// The amount of a passive (backlash) hit.
class UIDamagePassiveText : public UIDamageText {
public:
    static UIDamagePassiveText* create(const std::string& amount);
    using UIDamageText::init;
    bool init(const std::string& amount) { return initWithParts(amount, "scene/game/backlash.png", "ui/chars/game_remove_hp.png"); }
};

}  // namespace scene::game
