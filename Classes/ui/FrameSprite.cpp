/*
 * Wraps the frame lookup so that a null result is replaced by an empty sprite.
 */
#include "ui/FrameSprite.h"

#include "GameUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace ui {

engine::Sprite* FrameSprite::create(const std::string& frameName) {
    if (engine::Sprite* sprite = engine::Sprite::createWithFrameName(frameName)) return sprite;
    engine::log("frame missing: %s", frameName.c_str());
    return engine::Sprite::create();
}

engine::Sprite* FrameSprite::createGray(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithFrameName(frameName);
    if (sprite) sprite = GameUtils::spriteBecomeGray(sprite);
    // A null from either step goes to create, which looks the frame up again and logs when it is
    // missing.
    return sprite ? sprite : create(frameName);
}

}  // namespace ui
