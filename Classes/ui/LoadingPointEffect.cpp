/*
 * Animates a row of sprites by a repeating action that calls advanceDots and then waits. step
 * carries the number of dots to show into the next call; playing makes repeated calls of play or
 * stop do nothing.
 */
#include "ui/LoadingPointEffect.h"

#include "SpriteFrameMgr.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace ui {

LoadingPointEffect* LoadingPointEffect::create() { return engine::createAutoreleased<LoadingPointEffect>(); }

bool LoadingPointEffect::init() {
    // The sheet has to be loaded before its frame is looked up below.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(40, 11));
    setAnchorPoint(engine::Point(0, 0.5f));
    for (size_t i = 0; i < dots.size(); ++i) {
        dots[i] = engine::Sprite::createWithFrameName("ui/common/loading_point.png");
        if (dots[i] == nullptr) return false;
        dots[i]->setPositionX(20.0f * static_cast<float>(i));
        dots[i]->setVisible(false);
        addChild(dots[i]);
    }
    return true;
}

void LoadingPointEffect::play() {
    // A second repeating action would advance the dots twice per interval.
    if (playing) return;
    setVisible(true);
    playing = true;
    step = 0;
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunction::create(this, &LoadingPointEffect::advanceDots), engine::Delay::create(kStepSeconds))));
}

void LoadingPointEffect::stop() {
    if (!playing) return;
    stopAllActions();
    setVisible(false);
    playing = false;
}

// No dot, one, two, three, then again.
void LoadingPointEffect::advanceDots() {
    // Step 2 shows indices 0 and 1; step 0 hides all, clearing what an earlier stop left visible.
    for (size_t i = 0; i < dots.size(); ++i) dots[i]->setVisible(static_cast<int>(i) < step);
    step = (step + 1) % (static_cast<int>(dots.size()) + 1);
}

int LoadingPointEffect::shownDots() const {
    int shown = 0;
    for (const engine::Sprite* dot : dots) shown += dot->isVisible();
    return shown;
}

void LoadingPointEffect::onExit() {
    // Clears playing, so that play works again if the layer is re-entered.
    stop();
    engine::Layer::onExit();
}

}  // namespace ui
