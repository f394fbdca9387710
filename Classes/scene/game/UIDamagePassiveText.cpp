/*
 * Creates the passive-hit text; its init picks badge and digits.
 */
#include "scene/game/UIDamagePassiveText.h"

namespace scene::game {

UIDamagePassiveText* UIDamagePassiveText::create(const std::string& amount) { return engine::createAutoreleased<UIDamagePassiveText>(amount); }

}  // namespace scene::game
