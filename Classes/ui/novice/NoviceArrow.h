#pragma once

#include "engine/Node.h"

namespace ui::novice {

// The tutorial's pointing arrow; until the tutorials land it only marks the place.
class NoviceArrow : public engine::Node {
public:
    static NoviceArrow* create();
    void startAnimation();
};

}  // namespace ui::novice
