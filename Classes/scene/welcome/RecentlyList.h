#pragma once

#include "engine/Node.h"

namespace scene::welcome {

// The two areas played last, side by side.
class RecentlyList : public engine::Node {
public:
    static RecentlyList* create();
    bool init() override;
};

}  // namespace scene::welcome
