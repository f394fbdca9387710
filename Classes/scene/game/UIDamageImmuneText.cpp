/*
 * Creates the immune-hit text; its init picks badge and digits.
 */
#include "scene/game/UIDamageImmuneText.h"

namespace scene::game {

UIDamageImmuneText* UIDamageImmuneText::create(const std::string& amount) { return engine::createAutoreleased<UIDamageImmuneText>(amount); }

}  // namespace scene::game
