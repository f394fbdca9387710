/*
 * Sets the z order anew on a position change, unless depth_ gives no value for that height.
 */
#include "scene/game/spell/SpriteWithDeep.h"

namespace scene::game::spell {

SpriteWithDeep* SpriteWithDeep::create() { return engine::createAutoreleased<SpriteWithDeep>(); }

void SpriteWithDeep::setPosition(const engine::Point& position) {
    engine::Sprite::setPosition(position);
    if (auto z = depth_.zFor(position.y)) setZOrder(*z);
}

}  // namespace scene::game::spell
