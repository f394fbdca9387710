#pragma once

#include "engine/Node.h"

namespace ui::weaknovice {

// Least form of guide 21, the guild donation: showing it logs and finishes it.
class NoviceGuildDonate : public engine::Node {
public:
    static NoviceGuildDonate* create();
    void show(engine::Node* window);
};

}  // namespace ui::weaknovice
