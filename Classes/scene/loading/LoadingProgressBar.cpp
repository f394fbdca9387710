/*
 * Draws a horizontal bar whose fill and arrow advance together, and tells its owner when an
 * advance has finished. Each update turns a count into a percentage and replaces the animation
 * still running on the timer.
 */
#include "scene/loading/LoadingProgressBar.h"

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "scene/loading/ProgressWithArrow.h"

namespace scene::loading {

LoadingProgressBar* LoadingProgressBar::create() { return engine::createAutoreleased<LoadingProgressBar>(); }

bool LoadingProgressBar::init() {
    if (!engine::Node::init()) return false;
    engine::Sprite* outer = engine::Sprite::create("scene/loading/loading_outer.png");
    engine::Sprite* inner = engine::Sprite::create("scene/loading/loading_inner.png");
    arrow = engine::Sprite::create("scene/loading/loading_arrow.png");
    if (!outer || !inner || !arrow) {
        engine::log("loading bar: its images are missing");
        return false;
    }
    outer->setPosition(0, 1);
    addChild(outer);
    setContentSize(outer->getContentSize());
    timer = engine::ProgressTimer::create(inner);
    timer->setType(engine::ProgressTimerType::Bar);
    timer->setMidpoint({0, 0});
    // Changing only along x from a midpoint at the left makes the bar grow from left to right.
    timer->setBarChangeRate({1, 0});
    addChild(timer);
    arrow->setAnchorPoint({0.9f, 0.5f});
    arrow->setVisible(false);
    // The arrow waits hidden at the fill's left end until ProgressWithArrow moves and shows it.
    arrow->setPositionX(-inner->getContentSize().width / 2);
    addChild(arrow);
    return true;
}

float LoadingProgressBar::percentageOf(long long done, long long total) {
    // Nothing to do counts as finished, which also avoids dividing by zero; otherwise 1 of 4 gives
    // 25.
    if (total <= 0) return 100;
    return static_cast<float>(static_cast<double>(done) * 100.0 / static_cast<double>(total));
}

void LoadingProgressBar::updateProgress(long long done, long long total) {
    engine::logProgress("update progress %lld/%lld", done, total);
    // Stopping the old sequence also drops its pending callback, so an update replaced within its
    // 0.4 s never reports.
    timer->stopAllActions();
    timer->runAction(engine::Sequence::create(ProgressWithArrow::create(arrow, kStepSeconds, percentageOf(done, total)),
                                              engine::CallFunction::create(this, &LoadingProgressBar::invokeProgressFinishCb)));
}

void LoadingProgressBar::invokeProgressFinishCb() {
    if (finishCallback) finishCallback();
}

}  // namespace scene::loading
