#pragma once

#include "engine/Node.h"

namespace engine {

// A plain container the size of the window; it ignores its anchor for positioning.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
    bool init() override;
};

}  // namespace engine
