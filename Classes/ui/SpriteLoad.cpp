/*
 * Creates sprites, labels and animations by name, with a set answer for missing art. findSprite
 * reports a miss as null and fixedSprite builds on it to return a usable node instead. The two
 * animation functions load the file into the shared cache before looking up the name; one makes a
 * new sprite, the other animates the caller's.
 */
#include "ui/SpriteLoad.h"

#include <set>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FrameCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace ui {

// The loaded sheets are asked first, so a frame wins over an image file of the same name.
engine::Sprite* findSprite(const std::string& name) {
    // The frame is only looked at: a picture that is a file is no missed frame.
    if (engine::SpriteFrame* frame = engine::FrameCache::getInstance()->find(name))
        return engine::Sprite::createWithFrame(frame);
    return engine::Sprite::create(name);
}

engine::Sprite* fixedSprite(const std::string& name) {
    if (engine::Sprite* sprite = findSprite(name)) return sprite;
    engine::log("image missing: %s", name.c_str());
    return engine::Sprite::create();
}

engine::Sprite* animatedSprite(const std::string& plist, const std::string& name, bool loop) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    // The file has to be loaded before the lookup, which searches by animation name alone.
    cache->addAnimationFile(plist);
    engine::Animation* animation = cache->animationByName(name);
    if (!animation) {
        engine::log("animation missing: %s", name.c_str());
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::create();
    engine::Animate* animate = engine::Animate::create(animation);
    // The sprite starts empty and gets its pictures from the animation. Played once, it removes
    // itself from its parent, so a caller should not hold on to the pointer.
    if (loop) sprite->runAction(engine::RepeatForever::create(animate));
    else sprite->runAction(engine::Sequence::create(animate, engine::RemoveSelf::create()));
    return sprite;
}

engine::Label* leftLabel(const std::string& text, const char* font, float size, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create(text, font, size);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    return label;
}

bool runAnimationOn(engine::Sprite* sprite, const std::string& plist, const std::string& name, float frameSeconds,
                    bool loop) {
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile(plist);
    engine::Animation* animation = cache->animationByName(name);
    if (!animation) {
        // The set lives as long as the program and is keyed by name only, so a second miss of that
        // name from another file is not logged either.
        static std::set<std::string> logged;
        if (logged.insert(name).second) engine::log("animation missing: %s", name.c_str());
        return false;
    }
    // Set before the action is built from the animation, and on the object the cache returned, not
    // on a copy made here.
    if (frameSeconds > 0) animation->setDelayPerUnit(frameSeconds);
    engine::Animate* animate = engine::Animate::create(animation);
    // Actions already running on the sprite are not stopped. Unlike in animatedSprite, the sprite
    // stays after a single play.
    if (loop) sprite->runAction(engine::RepeatForever::create(animate));
    else sprite->runAction(animate);
    return true;
}

}  // namespace ui
