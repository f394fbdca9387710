#pragma once

#include "engine/Node.h"

namespace ui::bag {

// Tab 2 of the bag, empty so far by design.
class ProfilePanel : public engine::Node {
public:
    static ProfilePanel* create();
};

}  // namespace ui::bag
