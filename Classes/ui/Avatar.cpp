/*
 * Runs a frame animation in an endless loop on a body sprite. Both init methods first create the
 * body and store the frame delay, then start the animation through updateAnimation. Animations
 * named by a resource are loaded from their file into the cache and fetched from there by name.
 */
#include "ui/Avatar.h"

#include <cstdio>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace ui {

namespace {

// Includes the terminator: snprintf cuts a longer path to 127 characters.
constexpr size_t kPathBytes = 128;

std::string formatted(const char* format, const std::string& name) {
    char path[kPathBytes];
    std::snprintf(path, sizeof path, format, name.c_str());
    return path;
}

}  // namespace

bool Avatar::startBody(float delay) {
    if (!engine::Node::init()) return false;
    // Stored before any animation starts, because loopOn reads it.
    frameDelay = delay;
    body = engine::Sprite::create();
    addChild(body);
    return true;
}

bool Avatar::initWithBodyName(const std::string& name, float delay) { return startBody(delay) && updateBodyName(name); }

bool Avatar::initWithAnimation(engine::Animation* animation, float delay) {
    return startBody(delay) && updateAnimation(animation);
}

bool Avatar::updateBodyName(const std::string& name) {
    return updateAnimation(loadAnimation("body/%s/avatar.animate.plist", "body/%s/avatar", name));
}

bool Avatar::updateAnimation(engine::Animation* animation) { return loopOn(body, animation); }

engine::Rect Avatar::getRect() { return engine::Rect(body->convertToWorldSpace(engine::Point()), body->getContentSize()); }

engine::Animation* Avatar::loadAnimation(const char* fileFormat, const char* nameFormat, const std::string& name) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // The file goes in first, so that its animations are in the cache when the name is looked up.
    cache->addAnimationFile(formatted(fileFormat, name));
    return cache->animationByName(formatted(nameFormat, name));
}

bool Avatar::loopOn(engine::Sprite* sprite, engine::Animation* animation) const {
    // Tested before anything is stopped, so a null animation leaves the current loop running.
    if (animation == nullptr) return false;
    animation->setDelayPerUnit(frameDelay);
    // The old loop never ends by itself and would go on changing frames beside the new one. Any
    // other action on the sprite stops too.
    sprite->stopAllActions();
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return true;
}

engine::Sprite* Avatar::addWeapon() {
    engine::Sprite* weapon = engine::Sprite::create();
    // The flip is copied once, so the body must exist and be flipped already; a later flip of the
    // body does not reach the weapon.
    weapon->setFlipX(body->isFlipX());
    addChild(weapon);
    return weapon;
}

}  // namespace ui
