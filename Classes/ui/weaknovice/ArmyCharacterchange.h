#pragma once

#include "engine/Node.h"

namespace ui::weaknovice {

// Guide 13: shows the nature change over the army window.
class ArmyCharacterchange : public engine::Node {
public:
    static ArmyCharacterchange* create();
    void show(engine::Node* window);
};

}  // namespace ui::weaknovice
