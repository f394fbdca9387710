/*
 * Puts a short-lived tip on the running scene that counts from an old score to a new one.
 * onScoreUpdate() decides whether a change gets a tip, show() builds it, display() starts the
 * count and attaches it, and remove() takes it down as the last step of the sequence. The
 * remembered score belongs to the caller.
 */
#include "ui/bag/ScoreAlterTip.h"

#include "SpriteFrameMgr.h"
#include "engine/CharMapLabel.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scene/Monitor.h"
#include "ui/DigitLabel.h"
#include "ui/LabelAlterInterval.h"
#include "ui/bag/BagArt.h"

namespace ui::bag {

void ScoreAlterTip::show(float duration, int oldScore, int newScore) {
    auto* tip = new ScoreAlterTip();
    if (!tip->initWithDuration(duration, oldScore, newScore)) {
        // Not yet autoreleased at this point, so a failed tip is deleted by hand.
        delete tip;
        return;
    }
    tip->autorelease();
    tip->display();
}

void ScoreAlterTip::onScoreUpdate(unsigned& remembered, unsigned now) {
    const bool bagOpen = scene::Monitor::getInstance()->getWindowByType(WINDOW_BAG) != nullptr;
    // A remembered 0 means no earlier score, so the first one shows nothing. Going from 100 to 150
    // shows a tip; a fall does not.
    if (!bagOpen && remembered != 0 && now > remembered) {
        show(ChangeSeconds, static_cast<int>(remembered), static_cast<int>(now));
    }
    // Updated even when no tip is shown, so a gain made with the bag open is not replayed after it
    // closes.
    remembered = now;
}

ScoreAlterTip::~ScoreAlterTip() = default;

bool ScoreAlterTip::initWithDuration(float seconds, int from, int to) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_BAG);
    duration = seconds;
    oldScore = from;
    newScore = to;
    setTag(kTag);
    engine::Sprite* background = bagSprite("ui/bag/score_bg.png");
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    engine::Sprite* title = bagSprite("ui/bag/score_title.png");
    title->setPositionY(size.height / 2 - 5);
    addChild(title);
    digits = DigitLabel::create(unsignedText(static_cast<unsigned>(from)), "ui/chars/score_num.png", 22, 22, '0');
    digits->setAnchorPoint(engine::Point(0.5f, 0.5f));
    digits->setPositionY(-5);
    addChild(digits);
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    setPosition(screen.width / 2, screen.height / 4);
    return true;
}

void ScoreAlterTip::display() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    // The shared tag keeps one tip at a time in the scene: a new one replaces one still counting.
    if (engine::Node* previous = running->getChildByTag(kTag)) previous->removeFromParent();
    digits->runAction(engine::Sequence::create(LabelAlterInterval::create(duration, oldScore, newScore),
                                               engine::Delay::create(HoldSeconds),
                                               engine::CallFunction::create(this, &ScoreAlterTip::remove)));
    running->addChild(this);
}

void ScoreAlterTip::remove() {
    digits->stopAllActions();
    removeFromParent();
}

}  // namespace ui::bag
