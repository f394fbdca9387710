#pragma once

#include "engine/Node.h"
#include "engine/Tintable.h"

namespace engine {

// A node with colour and opacity; cascading to RGBA children is off unless enabled.
class RgbaNode : public Node, public Tintable {
public:
    static RgbaNode* create();
};

}  // namespace engine
