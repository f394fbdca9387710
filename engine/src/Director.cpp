/*
 * Owns the scheduler, the action manager and the input dispatchers, and drives the scenes frame by
 * frame. replaceScene only queues a scene; runFrame enters it, then runs actions, scheduled work,
 * HTTP replies, drawing and the autorelease drain in that order. A scene stays retained while it
 * is queued or running.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/FrameView.h"
#include "engine/HttpClient.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace engine {

namespace {
Director* instance = nullptr;
}  // namespace

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

Director* Director::instanceIfExists() { return instance; }

void Director::destroyInstance() {
    if (!instance) return;
    Director* director = instance;
    // The teardown runs while the instance pointer is still set; with it cleared first, exit code
    // that calls getInstance would create a second director.
    director->tearDownScenes();
    director->touchDispatcher_->removeAllHandlers();
    director->keypadDispatcher_->removeAllDelegates();
    director->actionManager_->removeAllActions();
    director->setFrameView(nullptr);
    AutoreleasePool::getInstance().drain();
    // Objects destroyed from here on find no director to notify.
    instance = nullptr;
    delete director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()) {}

Director::~Director() = default;

void Director::setFrameView(FrameView* view) {
    // Retaining the new view first keeps it alive when the current view is passed again.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

void Director::runScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "replaceScene: scene is null");
        return;
    }
    // The queue holds one scene, so a second call before the next frame drops the first scene
    // unentered.
    scene->retain();
    if (pending_) pending_->release();
    pending_ = scene;
}

Size Director::getWindowSize() const { return view_ ? view_->getWindowSize() : Size(960, 640); }

void Director::runFrame(float dt) {
    if (!animating_ || ended_) return;
    inFrame_ = true;
    const float frameDt = static_cast<float>(Clock::advance(dt) / 1e6);
    scheduler_->applyCrossThreadRequests();
    applyPendingScene();
    scheduler_->beginPass();
    actionManager_->update(frameDt);
    scheduler_->update(frameDt);
    scheduler_->endPass();
    HttpClient::deliverCompletedReplies();
    drawPass();
    AutoreleasePool::getInstance().drain();
    ++frameCount_;
    inFrame_ = false;
    // An end called during the frame waits until here, so the scene is not torn down beneath its
    // own callbacks.
    if (endRequested_) carryOutEnd();
}

void Director::applyPendingScene() {
    if (!pending_) return;
    Scene* next = pending_;
    // Cleared before any scene callback runs, so that a replaceScene made in onExit or onEnter is
    // kept for the next frame.
    pending_ = nullptr;
    if (running_) {
        Scene* old = running_;
        running_ = nullptr;
        leave(old);
    }
    // The reference taken by replaceScene passes to running_, and leave gives it back.
    running_ = next;
    next->onEnter();
    next->onEnterTransitionFinished();
    if (sceneObserver_) sceneObserver_(next);
}

// Exit, clean-up, release: nodes retained elsewhere survive detached.
void Director::leave(Scene* scene) {
    scene->onExit();
    scene->cleanup();
    scene->release();
}

void Director::tearDownScenes() {
    if (running_) {
        Scene* old = running_;
        running_ = nullptr;
        leave(old);
    }
    if (pending_) {
        Scene* unentered = pending_;
        pending_ = nullptr;
        // This scene was never entered, so it gets the clean-up but no onExit.
        unentered->cleanup();
        unentered->release();
    }
}

void Director::drawPass() {
    if (running_) running_->visit();
}

void Director::end() {
    endRequested_ = true;
    if (!inFrame_) carryOutEnd();
}

void Director::carryOutEnd() {
    if (ended_) return;
    tearDownScenes();
    AutoreleasePool::getInstance().drain();
    ended_ = true;
}

}  // namespace engine
