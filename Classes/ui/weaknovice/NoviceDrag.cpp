/*
 * Plays an endless press, drag and release with one hand node that carries all the sprites, so a
 * single move shifts them together. run() starts a round, and its sequence calls press() and then
 * moveEnd(), which plays the release effect and calls run() again. The loop lasts while playing is
 * set; stop() clears it.
 */
#include "ui/weaknovice/NoviceDrag.h"

#include "SpriteFrameMgr.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/SpriteLoad.h"

namespace ui::weaknovice {

namespace {
// Names the animation in the cache and, with the suffix added in init(), its file.
constexpr const char* kReleaseAnimation = "effect/ui/djks";

engine::Sprite* hiddenSprite(engine::Sprite* sprite, engine::Node* parent) {
    sprite->setVisible(false);
    parent->addChild(sprite);
    return sprite;
}

engine::Sprite* fingertipSprite(const char* frame, engine::Node* parent) {
    engine::Sprite* sprite = hiddenSprite(fixedSprite(frame), parent);
    // The image's top left corner, not its middle, sits on the hand's position and so follows the
    // drag path.
    sprite->setAnchorPoint(engine::Point(0, 1));
    return sprite;
}
}  // namespace

NoviceDrag* NoviceDrag::create() { return engine::createAutoreleased<NoviceDrag>(); }

bool NoviceDrag::init() {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_WEAKNOVICE);
    engine::AnimationCache::getInstance()->addAnimationFile(std::string(kReleaseAnimation) + ".animate.plist");
    setAnchorPoint(engine::Point(0, 0));
    hand = engine::Node::create();
    addChild(hand);
    // Children of equal order are drawn as added, so the press point and the effect come first and
    // lie under the hands.
    pressPoint = hiddenSprite(fixedSprite("ui/weaknovice/press_point.png"), hand);
    releaseEffect = hiddenSprite(engine::Sprite::create(), hand);
    openHand = fingertipSprite("ui/weaknovice/hand_normal.png", hand);
    pressHand = fingertipSprite("ui/weaknovice/hand_press.png", hand);
    return true;
}

void NoviceDrag::play(const engine::Point& start, const engine::Point& end) {
    // Kept in this node's own space, so the node must have its place in the scene before play() is
    // called. A call during a round starts over with the new points.
    startPoint = convertToNodeSpace(start);
    endPoint = convertToNodeSpace(end);
    playing = true;
    run();
}

void NoviceDrag::stop() {
    if (!playing) return;
    // Cleared first, so that a run() still to come returns without starting a round.
    playing = false;
    openHand->setVisible(false);
    pressHand->setVisible(false);
    releaseEffect->setVisible(false);
    releaseEffect->stopAllActions();
    hand->stopAllActions();
}

void NoviceDrag::run() {
    if (!playing) return;
    // A round can begin after a full one or in the middle of one, so actions, position and sprites
    // are all reset here.
    hand->stopAllActions();
    hand->setPosition(startPoint);
    openHand->setVisible(true);
    pressHand->setVisible(false);
    pressPoint->setVisible(false);
    releaseEffect->setVisible(false);
    releaseEffect->stopAllActions();
    // The open hand rests for 0.3 s and the drag takes 1 s, so the release comes 1.3 s into the
    // round.
    hand->runAction(engine::Sequence::create(engine::Delay::create(PressDelay),
                                             engine::CallFunction::create(this, &NoviceDrag::press),
                                             engine::MoveTo::create(DragSeconds, endPoint),
                                             engine::CallFunction::create(this, &NoviceDrag::moveEnd)));
}

void NoviceDrag::press() {
    openHand->setVisible(false);
    pressHand->setVisible(true);
    pressPoint->setVisible(true);
}

void NoviceDrag::moveEnd() {
    pressPoint->setVisible(false);
    pressHand->setVisible(false);
    releaseEffect->setVisible(true);
    releaseEffect->stopAllActions();
    engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName(kReleaseAnimation);
    // Without the animation the loop goes on, only with no pause for the effect: the next round
    // starts at once.
    if (!animation) {
        engine::log("animation missing: %s", kReleaseAnimation);
        run();
        return;
    }
    // Runs on the effect's sprite, because its length sets when the next round begins; the hand's
    // own sequence ends with this call.
    releaseEffect->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                                      engine::CallFunction::create(this, &NoviceDrag::run)));
}

}  // namespace ui::weaknovice
