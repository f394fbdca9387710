#pragma once

#include "engine/Node.h"

namespace scene::map {

// The "fight" mark the tutorial puts on a monster: an arrow, a ring and a label, children of the
// monster so that they go with it.
class NoviceMark : public engine::Node {
public:
    static constexpr int kTag = 4242;

    // Marks the node once; a second call finds the first mark and returns it.
    static NoviceMark* add(engine::Node* node, float arrowY);
    static NoviceMark* find(engine::Node* node);
    bool init() override;
};

}  // namespace scene::map
