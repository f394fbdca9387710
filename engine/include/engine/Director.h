#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/Types.h"

namespace engine {

class ActionManager;
class FrameView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

// Runs the scenes and the frame loop and owns the engine's singletons.
class Director {
public:
    static Director* getInstance();
    // Null before the first getInstance and after destroyInstance.
    static Director* instanceIfExists();
    // Tears everything down: scenes, pool, singletons.
    static void destroyInstance();

    void setFrameView(FrameView* view);
    FrameView* getFrameView() const { return view_; }

    // The first scene; same rules as replaceScene.
    void runScene(Scene* scene);
    // Deferred to the start of the next frame; the last request before it wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    Scene* getPendingScene() const { return pending_; }

    // The design size when one is set, else the frame size (960 x 640 without a view).
    Size getWindowSize() const;
    Size getWindowSizeInPixels() const { return getWindowSize(); }

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float getFrameInterval() const { return frameInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    uint64_t getFrameCount() const { return frameCount_; }
    bool isInFrame() const { return inFrame_; }

    // One frame when animating: clock, cross-thread requests, pending scene, actions, updates,
    // timers, HTTP replies, draw, pool drain, frame counter and an end request.
    void runFrame(float dt);
    // At the end of the current frame, or at once outside a frame.
    void end();
    bool isEndRequested() const { return endRequested_; }
    // Whether the end has been carried out (no further frame runs).
    bool hasEnded() const { return ended_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }

    // A callback the test hooks use to learn of each scene that takes effect.
    using SceneObserver = void (*)(Scene* scene);
    void setSceneObserver(SceneObserver observer) { sceneObserver_ = observer; }

    ~Director();

private:
    Director();
    void applyPendingScene();
    void tearDownScenes();
    static void leave(Scene* scene);
    void drawPass();
    void carryOutEnd();

    FrameView* view_ = nullptr;
    Scene* running_ = nullptr;
    Scene* pending_ = nullptr;
    float frameInterval_ = 1.0f / 60;
    bool animating_ = true;
    std::atomic<uint64_t> frameCount_{0};  // read by the message box from any thread
    bool inFrame_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    SceneObserver sceneObserver_ = nullptr;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
};

}  // namespace engine
