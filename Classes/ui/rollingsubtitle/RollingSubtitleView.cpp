/*
 * Queues notices and plays them one at a time on whichever scene is running. addMsg appends to the
 * queue, show moves the banner to the running scene, and next takes the front text, lets it rise
 * and hold, scrolls it if it is too wide, and then comes round to next again. With the queue
 * empty, next folds the background and close takes the banner off the scene. The showing flag
 * separates a message in progress from an idle or folding banner.
 */
#include "ui/rollingsubtitle/RollingSubtitleView.h"

#include "dal/Friends.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "ui/MaskRectNode.h"

namespace ui::rollingsubtitle {

namespace {

constexpr float ClipWidth = 843;
constexpr float RestY = 26;
constexpr float EntryY = 6;
constexpr float RiseSeconds = 0.2f;
constexpr float HoldSeconds = 2.5f;
constexpr float ScrollStep = 4;
constexpr float CloseSeconds = 0.5f;
constexpr int ZOrder = 2000;
constexpr float ResumeDelay = 1.0f;

engine::Director* director() { return engine::Director::getInstance(); }

}  // namespace

RollingSubtitleView* RollingSubtitleView::s_instance = nullptr;

RollingSubtitleView* RollingSubtitleView::instance() {
    if (!s_instance) {
        // The reference from new is kept rather than autoreleased, so the banner survives leaving
        // a scene until destroyInstance releases it.
        s_instance = new RollingSubtitleView();
        s_instance->init();
    }
    return s_instance;
}

void RollingSubtitleView::destroyInstance() {
    if (!s_instance) return;
    // Off its scene first, so an old banner never runs beside a new one.
    if (s_instance->getParent()) {
        s_instance->removeFromParentAndCleanup(true);
    } else {
        // Without a parent there is no removal to do the cleanup, so it is called directly before
        // the release.
        s_instance->cleanup();
    }
    s_instance->release();
    s_instance = nullptr;
}

bool RollingSubtitleView::init() {
    if (!engine::Node::init()) return false;
    showing = false;
    const engine::Size screen = director()->getWindowSize();
    setPosition(engine::Point(screen.width / 2, screen.height * 0.8f));
    background = engine::Sprite::create("ui/rollingsubtitle/bg.png");
    // An empty sprite stands in for an image that fails to load, so later code can use background
    // without a null check.
    if (!background) background = engine::Sprite::create();
    background->setScaleY(0);
    addChild(background);
    const engine::Size size = background->getContentSize();
    setContentSize(size);
    clip = MaskRectNode::create(engine::Rect(0, 0, ClipWidth, size.height));
    clip->setPosition(background->getPosition() + engine::Point(60 - size.width / 2, -size.height / 2));
    addChild(clip);
    label = engine::Label::create("", "HelveticaNeue", 22);
    label->setColor(engine::Rgb{255, 221, 0});
    label->setAnchorPoint(engine::Point(0, 0.5f));
    clip->addChild(label);
    if (dal::gFriends) {
        dal::gFriends->noticeEvent.attach(shared::bind_observer(&RollingSubtitleView::addMsg, this, observer));
    }
    return true;
}

void RollingSubtitleView::onExit() {
    engine::Node::onExit();
    // Left set, the flag would make onSceneChange return early and the waiting messages would stay
    // unshown on the next scene.
    showing = false;
}

void RollingSubtitleView::addMsg(std::string text) {
    waiting.push_back(std::move(text));
    // A message in progress reaches next by itself and picks this one up; calling show here would
    // cut it short.
    if (showing && getParent()) return;
    show();
}

void RollingSubtitleView::setContext(scene::MessageContextType) {
    // Unpaused: the banner is off every scene right after a replacement.
    director()->getScheduler()->schedule(this, &RollingSubtitleView::onSceneChange, 0, 1, ResumeDelay, false);
}

void RollingSubtitleView::onSceneChange(float) {
    // The empty test matters because next would otherwise start the closing fold.
    if (showing || waiting.empty()) return;
    next();
}

void RollingSubtitleView::show() {
    // A closing fold still under way would end in close and take the banner away under the new
    // message.
    background->stopAllActions();
    unschedule(&RollingSubtitleView::scroll);
    checkScene();
    next();
}

void RollingSubtitleView::checkScene() {
    engine::Scene* running = director()->getRunningScene();
    if (getParent() && getParent() != running) removeFromParentAndCleanup(false);
    if (!getParent() && running) running->addChild(this, ZOrder);
}

void RollingSubtitleView::next() {
    unschedule(&RollingSubtitleView::scroll);
    label->stopAllActions();
    if (waiting.empty()) {
        // Cleared before the fold starts, so a message arriving during the fold goes through show,
        // which stops it.
        showing = false;
        background->runAction(engine::Sequence::create(engine::ScaleTo::create(CloseSeconds, 1, 0),
                                                       engine::CallFunction::create(this, &RollingSubtitleView::close)));
        return;
    }
    checkScene();
    // Set after checkScene, because leaving an old scene runs onExit, which clears the flag.
    showing = true;
    background->stopAllActions();
    background->setScaleY(1);
    label->setText(waiting.front());
    waiting.pop_front();
    const float width = label->getContentSize().width;
    float x = 0;
    if (width == 0) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        x = static_cast<float>(static_cast<int>(ClipWidth / 2));
    } else {
        label->setAnchorPoint(engine::Point(0, 0.5f));
        // Text that fits is centred by its left edge, with the fraction dropped: width 442 gives
        // (843 - 442) / 2 = 200.5, so x is 200. Wider text keeps x at 0 and starts at the clip's
        // left edge.
        if (width <= ClipWidth) x = static_cast<float>(static_cast<int>((ClipWidth - width) / 2));
    }
    label->setPosition(engine::Point(x, EntryY));
    engine::FiniteTimeAction* after = width > ClipWidth
                                          ? engine::CallFunction::create(this, &RollingSubtitleView::startScroll)
                                          : engine::CallFunction::create(this, &RollingSubtitleView::next);
    label->runAction(engine::Sequence::create(engine::MoveTo::create(RiseSeconds, engine::Point(x, RestY)),
                                              engine::Delay::create(HoldSeconds), after));
}

void RollingSubtitleView::nextLater(float) { next(); }

void RollingSubtitleView::startScroll() { schedule(&RollingSubtitleView::scroll); }

void RollingSubtitleView::scroll(float) {
    // The end position brings the text's right edge to the clip's right edge. A width of 1043
    // gives -200, reached from 0 in 50 steps of 4; when the distance is no multiple of 4, the last
    // step overshoots by less than 4.
    const float end = ClipWidth - label->getContentSize().width;
    if (label->getPositionX() > end) {
        label->setPositionX(label->getPositionX() - ScrollStep);
        return;
    }
    unschedule(&RollingSubtitleView::scroll);
    // The end of the text stays readable for the hold time; nextLater only adapts next to the
    // timer's signature.
    scheduleOnce(&RollingSubtitleView::nextLater, HoldSeconds);
}

void RollingSubtitleView::close() { removeFromParentAndCleanup(false); }

}  // namespace ui::rollingsubtitle
