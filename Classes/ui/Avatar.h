#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Animation;
class Sprite;
}  // namespace engine

namespace ui {

// An animated figure: a body sprite looping a frame animation from the animation cache.
class Avatar : public engine::Node {
public:
    using engine::Node::init;
    bool initWithBodyName(const std::string& name, float delay);
    bool initWithAnimation(engine::Animation* animation, float delay);
    // Loads "body/<name>/avatar.animate.plist" and loops "body/<name>/avatar".
    bool updateBodyName(const std::string& name);
    // False for a null animation; otherwise it restarts on the body at the avatar's frame delay.
    bool updateAnimation(engine::Animation* animation);
    engine::Sprite* getBody() const { return body; }
    float getFrameDelay() const { return frameDelay; }
    // The body's origin in world space with the body's size.
    virtual engine::Rect getRect();

protected:
    // The cached animation of a name filled into a format, after loading its file (also formatted).
    static engine::Animation* loadAnimation(const char* fileFormat, const char* nameFormat, const std::string& name);
    // Loops the animation on the sprite at the frame delay; false for a null animation.
    bool loopOn(engine::Sprite* sprite, engine::Animation* animation) const;
    // Adds a sprite drawn over the body, mirrored like it.
    engine::Sprite* addWeapon();

    engine::Sprite* body = nullptr;
    float frameDelay = 0;

private:
    bool startBody(float delay);
};

}  // namespace ui
