#include "scene/game/NoviceSkill.h"

namespace scene::game {

NoviceSkill* NoviceSkill::create(UIMenuLayer& bar) { return engine::createAutoreleased<NoviceSkill>(bar); }

bool NoviceSkill::init(UIMenuLayer& bar) {
    if (!engine::Node::init()) return false;
    bar_ = &bar;
    return true;
}

}  // namespace scene::game
