/*
 * Draws a looping arrow sprite whose offset and rotation come from a direction index. Entering the
 * stage starts the animation and leaving it stops it; both share the playing flag, so a repeated
 * start is ignored.
 */
#include "ui/novice/NoviceArrow.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace ui::novice {

namespace {

struct ArrowPose {
    float rotation;
    engine::Point at;
};

// Indexed by direction: 1 turns the sprite by 180 degrees and moves it to (50, 0).
constexpr ArrowPose kPoses[] = {{90, {0, 100}}, {180, {50, 0}}, {-90, {0, -50}}, {0, {-100, 0}}};
constexpr float kFrameDelay = 0.15f;

}  // namespace

NoviceArrow* NoviceArrow::create() { return engine::createAutoreleased<NoviceArrow>(); }

bool NoviceArrow::init() {
    if (!engine::Node::init()) return false;
    sprite = engine::Sprite::create();
    addChild(sprite);
    playing = false;
    return true;
}

void NoviceArrow::setArrow(const char* /*text*/, std::uint8_t newDirection) {
    direction = newDirection;
    // The direction is stored before this check, so after a value such as 7 getDirection returns 7
    // while the sprite keeps its earlier pose.
    if (newDirection >= std::size(kPoses)) return;
    sprite->setRotation(kPoses[newDirection].rotation);
    sprite->setPosition(kPoses[newDirection].at);
}

void NoviceArrow::playArrowEff() {
    if (playing) return;
    playing = true;
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile("effect/guide/arrow.animate.plist");
    engine::Animation* animation = cache->animationByName("effect/guide/arrow");
    if (!animation) {
        engine::log("animation missing: effect/guide/arrow");
        // The flag stays set here, so a missing animation isn't looked up again until onExit
        // clears it.
        return;
    }
    animation->setDelayPerUnit(kFrameDelay);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void NoviceArrow::onEnter() {
    engine::Node::onEnter();
    playArrowEff();
}

void NoviceArrow::onExit() {
    sprite->stopAllActions();
    playing = false;
    engine::Node::onExit();
}

}  // namespace ui::novice
