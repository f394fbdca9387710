#include "scene/game/UIGlobalDamageRate.h"

namespace scene::game {

UIGlobalDamageRate* UIGlobalDamageRate::create() { return engine::createAutoreleased<UIGlobalDamageRate>(); }

}  // namespace scene::game
