/*
 * Creates the blocked-hit text; its init picks badge and digits.
 */
#include "scene/game/UIBlockText.h"

namespace scene::game {

UIBlockText* UIBlockText::create(const std::string& amount) { return engine::createAutoreleased<UIBlockText>(amount); }

}  // namespace scene::game
