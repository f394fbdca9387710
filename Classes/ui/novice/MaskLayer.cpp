/*
 * Keeps one tutorial pointer that is reset, aimed and attached anew for each step. Both show and
 * showMask begin with resetMask, which clears the previous step and detaches the layer, and end by
 * attaching it to a container or the running scene. While shown, onTouchBegan decides which
 * touches pass and fires the callback, and update moves the arrow and ring after a followed
 * target. The target is remembered by id, so a node destroyed in the meantime is found missing
 * instead of being used.
 */
#include "ui/novice/MaskLayer.h"

#include <cmath>
#include <utility>

#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "ui/novice/NoviceArrow.h"

namespace ui::novice {

namespace {

MaskLayer* gMaskLayer = nullptr;

// The name serves as the key in the animation cache and, with a suffix, as the file to load.
struct RingKind {
    const char* animation;  // null: no ring
    float scaleX;
    float scaleY;
};

// Indexed by CircleEffect, so the rows must keep the order of the enum.
constexpr RingKind kRings[] = {
    {nullptr, 1.0f, 1.0f},
    {"effect/guide/around0", 0.7f, 0.7f},
    {"effect/guide/around1", 1.0f, 1.0f},
    {"effect/guide/around2", 0.6f, 0.7f},
    {"effect/guide/around3", 0.7f, 0.7f},
    {"effect/guide/around4", 1.0f, 1.0f},
};

}  // namespace

MaskLayer* MaskLayer::getInstance() {
    if (!gMaskLayer) {
        gMaskLayer = new MaskLayer();
        gMaskLayer->init();
    }
    return gMaskLayer;
}

void MaskLayer::destroyInstance() {
    if (!gMaskLayer) return;
    MaskLayer* layer = gMaskLayer;
    // Cleared before the layer is taken down, so a getInstance call made meanwhile builds a new
    // one instead of returning this one.
    gMaskLayer = nullptr;
    // A scene holding the layer would otherwise keep a deleted child.
    layer->removeFromParentAndCleanup(true);
    layer->release();
}

MaskLayer::~MaskLayer() {
    // The pointer may already be null or name a newer instance, which must stay.
    if (gMaskLayer == this) gMaskLayer = nullptr;
    callback = {};
}

bool MaskLayer::init() {
    if (!engine::Layer::init()) return false;
    setAnchorPoint(engine::Point());
    setPosition(engine::Point());
    arrow = NoviceArrow::create();
    arrow->setPosition(engine::Point());
    addChild(arrow);
    arrow->playArrowEff();
    ring = engine::Sprite::create();
    addChild(ring);
    setTouchPriority(TouchPriority);
    setTouchEnabled(true);
    // Hides the arrow and the ring, so both must have been created first.
    resetMask();
    return true;
}

void MaskLayer::show(engine::Node* target, const char* pointText, std::uint8_t direction, CircleEffect effect,
                     const engine::Point& ringAt, const engine::Point& arrowAt, bool swallowTouches,
                     bool followTarget, engine::Node* container) {
    // Has to come first: it drops the old callback and takes the layer out of its old parent
    // before attachTo adds it again.
    resetMask();
    swallow = swallowTouches;
    follow = followTarget;
    targetId = target ? target->uniqueId() : 0;
    text = pointText ? pointText : "";
    arrow->setArrow(text.c_str(), direction);
    // The arrow's distance from the ring, which update adds to the target's origin. Ring (100,
    // 100) and arrow (100, 160) give (0, 60), so a target that moves to (300, 200) takes the arrow
    // to (300, 260).
    offset = arrowAt - ringAt;
    arrow->setPosition(arrowAt);
    setCircleVisible(effect);
    if (effect != CIRCLE_EFFECT_NONE) ring->setPosition(ringAt);
    arrow->setVisible(true);
    attachTo(container);
    if (follow) scheduleUpdate();
    engine::log("tutorial mask: %s", text.c_str());
}

void MaskLayer::showWithContainer(engine::Node* container, engine::Node* target, const char* pointText,
                                  std::uint8_t direction, CircleEffect effect, const engine::Point& ringAt,
                                  const engine::Point& arrowAt, bool swallowTouches, bool followTarget) {
    show(target, pointText, direction, effect, ringAt, arrowAt, swallowTouches, followTarget, container);
}

void MaskLayer::showMask(engine::Node* container) {
    resetMask();
    swallow = true;
    attachTo(container);
    engine::log("tutorial mask: bare");
}

void MaskLayer::resetMask() {
    // Reads follow as the sign that update was scheduled, so it must run before the flag is
    // cleared.
    if (follow) unscheduleUpdate();
    blockAllTouches = false;
    follow = false;
    swallow = false;
    targetId = 0;
    arrow->setVisible(false);
    setCircleVisible(CIRCLE_EFFECT_NONE);
    callback = {};
    // Counted even when no callback was set, so that fireCallback notices a reset made during its
    // call.
    ++callbackGeneration;
    // Without cleanup the children's animations keep running for the next show.
    if (getParent()) removeFromParentAndCleanup(false);
}

void MaskLayer::addCallback(const shared::function<void()>& newCallback) {
    callback = newCallback;
    ++callbackGeneration;
}

// The call runs from a local: it may reset the mask or add another callback, which a call from the
// stored one would not survive. Copies take the target, so it goes back unless it was replaced.
void MaskLayer::fireCallback() {
    // If this is 5 and the call leaves it at 5, the callback is put back for the next touch. A
    // reset inside the call makes it 6, and the old callback is dropped.
    const std::uint32_t generation = callbackGeneration;
    shared::function<void()> call = std::move(callback);
    call();
    if (generation == callbackGeneration) callback = std::move(call);
}

bool MaskLayer::isBare() const { return swallow && !arrow->isVisible() && !ring->isVisible(); }

engine::Node* MaskLayer::getTarget() const {
    if (!targetId) return nullptr;
    // The id may belong to any kind of live object, so a cast that fails also counts as no target.
    return dynamic_cast<engine::Node*>(engine::Object::liveObjectById(targetId));
}

// Returning true claims the touch. Without swallowing, everything passes and the callback stays
// silent; with it, a hidden ring blocks the whole screen. A touch in the ring's square fires the
// callback and is then passed on to what lies below.
bool MaskLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!swallow) return false;
    if (blockAllTouches || !ring->isVisible()) return true;
    if (!insideRing(touch->getLocation())) return true;
    if (callback) fireCallback();
    return false;
}

void MaskLayer::update(float) {
    engine::Node* target = getTarget();
    if (!target) {
        // Once the target is gone, the arrow and ring stay where they were last placed.
        unscheduleUpdate();
        follow = false;
        return;
    }
    // Goes through world coordinates, because the target and the mask may have different parents.
    const engine::Point at = convertToNodeSpace(target->convertToWorldSpace(engine::Point()));
    arrow->setPosition(at + offset);
    if (ring->isVisible()) ring->setPosition(at);
}

void MaskLayer::setCircleVisible(CircleEffect effect) {
    // Undoes the scale of the previous ring; stopping the actions below likewise keeps two looping
    // animations from running on one sprite.
    ring->setScale(1.0f);
    ring->setVisible(effect != CIRCLE_EFFECT_NONE);
    ring->stopAllActions();
    // Guards the table lookup: effects 1 to 5 go on, and each of their rows has an animation name.
    if (effect <= CIRCLE_EFFECT_NONE || static_cast<std::size_t>(effect) >= std::size(kRings)) return;
    const RingKind& kind = kRings[effect];
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimationFile(std::string(kind.animation) + ".animate.plist");
    if (engine::Animation* animation = cache->animationByName(kind.animation))
        ring->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    else
        engine::log("animation missing: %s", kind.animation);
    ring->setScaleX(kind.scaleX);
    ring->setScaleY(kind.scaleY);
}

// With neither a container nor a running scene the layer stays detached, and isShown reports
// false.
void MaskLayer::attachTo(engine::Node* container) {
    engine::Node* parent = container ? container : engine::Director::getInstance()->getRunningScene();
    if (parent) parent->addChild(this);
    else engine::log("tutorial mask: no scene to show in");
}

// The point is measured in the ring's own space, so the ring's scale shrinks the square on screen:
// at 0.7 the half side of 58 covers 40.6 of the parent's units.
bool MaskLayer::insideRing(const engine::Point& world) const {
    const engine::Size size = ring->getContentSize();
    const engine::Point local = ring->convertToNodeSpace(world) - engine::Point(size.width / 2, size.height / 2);
    return std::fabs(local.x) <= PassHalfSide && std::fabs(local.y) <= PassHalfSide;
}

}  // namespace ui::novice
