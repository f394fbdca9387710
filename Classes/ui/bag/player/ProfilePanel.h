#pragma once

#include "engine/Node.h"

namespace ui::bag::player {

// Tab 2 of another player's window, empty so far by design.
class ProfilePanel : public engine::Node {
public:
    static ProfilePanel* create();
};

}  // namespace ui::bag::player
