/*
 * Shows a banner whose three dots appear one after another during automatic walking, and ends the
 * walk at a touch. show moves the layer onto the running scene, playEffect starts the looping
 * actions and stopEffect ends them, with playing keeping either from acting twice. Leaving the
 * stage also stops the effect, so show should come before playEffect: moving a layer that is
 * already on stage would end it.
 */
#include "scene/map/AutoMoveEffect.h"

#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/SpriteLoad.h"
#include "scene/map/Stage.h"

namespace scene::map {

namespace {
constexpr float kDotSeconds = 0.3f;
constexpr float kDotX[] = {350, 370, 390};

}  // namespace

AutoMoveEffect* AutoMoveEffect::create() { return engine::createAutoreleased<AutoMoveEffect>(); }

bool AutoMoveEffect::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWindowSize();
    banner = ui::fixedSprite("scene/map/auto_move.png");
    banner->setPosition(window.width / 2, window.height * 0.75f);
    addChild(banner);
    for (size_t i = 0; i < dots.size(); ++i) {
        dots[i] = ui::fixedSprite("scene/map/auto_move_point.png");
        dots[i]->setPosition(kDotX[i], banner->getContentSize().height / 2);
        dots[i]->setVisible(false);
        banner->addChild(dots[i]);
    }
    setVisible(false);
    return true;
}

void AutoMoveEffect::onEnter() {
    engine::Layer::onEnter();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void AutoMoveEffect::onExit() {
    stopEffect();
    setTouchEnabled(false);
    engine::Layer::onExit();
}

void AutoMoveEffect::registerTouchHandler() {
    // Never swallowing: the stage still walks to the touched point.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), false);
}

bool AutoMoveEffect::onTouchBegan(engine::Touch* /*touch*/, engine::TouchEvent* /*event*/) {
    if (playing) {
        stopEffect();
        Stage::stopAutoMove();
    }
    // Not claiming the touch means no moved or ended calls follow for it, whether or not the
    // effect was just stopped.
    return false;
}

void AutoMoveEffect::show() {
    // Removal drops the parent's reference, which may be the last one. The extra retain keeps the
    // layer alive until the running scene holds it; with no running scene, the release below may
    // free it.
    retain();
    removeFromParent();
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->addChild(this);
    release();
}

void AutoMoveEffect::playEffect() {
    if (playing) return;
    setVisible(true);
    playing = true;
    // One round takes four delays of 0.3 seconds, 1.2 in all, showing 0, 1, 2 and then 3 dots.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunction::create(this, &AutoMoveEffect::callback1), engine::Delay::create(kDotSeconds),
        engine::CallFunction::create(this, &AutoMoveEffect::callback2), engine::Delay::create(kDotSeconds),
        engine::CallFunction::create(this, &AutoMoveEffect::callback3), engine::Delay::create(kDotSeconds),
        engine::CallFunction::create(this, &AutoMoveEffect::callback4), engine::Delay::create(kDotSeconds))));
}

void AutoMoveEffect::stopEffect() {
    if (!playing) return;
    playing = false;
    stopAllActions();
    setVisible(false);
}

void AutoMoveEffect::showDots(size_t count) {
    // The dots fill from the left: a count of 2 shows indexes 0 and 1 and hides index 2.
    for (size_t i = 0; i < dots.size(); ++i) dots[i]->setVisible(i < count);
}

void AutoMoveEffect::callback1() { showDots(0); }
void AutoMoveEffect::callback2() { showDots(1); }
void AutoMoveEffect::callback3() { showDots(2); }
void AutoMoveEffect::callback4() { showDots(3); }

}  // namespace scene::map
