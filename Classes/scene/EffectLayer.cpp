/*
 * Plays a short animation wherever a touch ends close to where it began. init loads the animation
 * and one sprite that serves every tap; each touch is claimed in onTouchBegan, and onTouchEnded
 * decides whether it was a tap, then moves the sprite there and restarts it.
 */
#include "scene/EffectLayer.h"

#include <cmath>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace scene {

namespace {
constexpr const char* kAnimation = "effect/ui/djks";
constexpr const char* kAnimationFile = "effect/ui/djks.animate.plist";
}  // namespace

EffectLayer* EffectLayer::create() { return engine::createAutoreleased<EffectLayer>(); }

EffectLayer* EffectLayer::createToContainer(engine::Node* container) {
    ENGINE_ASSERT(container != nullptr, "container is NULL");
    if (!container) return nullptr;
    EffectLayer* layer = create();
    if (layer) container->addChild(layer, kZOrder);
    return layer;
}

EffectLayer::~EffectLayer() {
    if (animation) animation->release();
}

bool EffectLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    effectSprite = engine::Sprite::create();
    addChild(effectSprite);
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile(kAnimationFile);
    animation = cache->animationByName(kAnimation);
    // The layer holds its own reference, given back in the destructor, so the animation outlives
    // its removal from the cache.
    if (animation) animation->retain();
    return true;
}

void EffectLayer::registerTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, kTouchPriority, false);
}

// Claimed so that its end comes here too; not swallowed, so the layers below get it as well.
bool EffectLayer::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void EffectLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    const engine::Point end = touch->getLocation();
    // Every touch ends here: a debug line, or the log is all touches.
    if (engine::debugLogOn()) engine::log("x=%f,y=%f", static_cast<double>(end.x), static_cast<double>(end.y));
    const engine::Point start = touch->getStartLocation();
    // Both axes must pass the tolerance: a move of 100 across and 10 up still counts as a tap, one
    // of 20 by 20 does not.
    if (std::fabs(end.x - start.x) > kTapTolerance && std::fabs(end.y - start.y) > kTapTolerance) return;
    // The Hide that ends each run leaves the sprite invisible, so the next tap has to show it
    // again.
    if (!effectSprite->isVisible()) effectSprite->setVisible(true);
    effectSprite->setPosition(convertToNodeSpace(end));
    // A quick second tap would otherwise leave the first sequence running, and its Hide would cut
    // the new spark short.
    effectSprite->stopAllActions();
    if (!animation) return;
    effectSprite->runAction(engine::Sequence::create(engine::Animate::create(animation), engine::Hide::create()));
}

}  // namespace scene
