#pragma once

#include "engine/Node.h"

namespace scene::game {

class UIMenuLayer;

// The battle's tutorial over the spell bar; its steps come with the tutorials.
class NoviceSkill : public engine::Node {
public:
    static NoviceSkill* create(UIMenuLayer& bar);
    using engine::Node::init;
    bool init(UIMenuLayer& bar);

    UIMenuLayer* getBar() const { return bar_; }

private:
    UIMenuLayer* bar_ = nullptr;
};

}  // namespace scene::game
