/*
 * Connects the renderer's lifecycle calls to the engine: the first init starts the application,
 * each frame call passes the elapsed seconds to the director, and pause and resume are forwarded
 * to the application. The time of the last frame is the state shared between frames and resume.
 */
#include "jni/RendererEntry.h"

#include <chrono>
#include <optional>

#include "AppDelegate.h"
#include "engine/Director.h"
#include "engine/FrameView.h"

namespace {

using FrameClock = std::chrono::steady_clock;
// Empty before the first frame and again after a resume; rendererFrame then uses the director's
// frame interval as the elapsed time.
std::optional<FrameClock::time_point> gLastFrame;

}  // namespace

void rendererInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    // With a frame view already present, a repeated init neither changes the initial size nor
    // creates a second AppDelegate.
    if (director->getFrameView()) return;
    engine::FrameView::setInitialFrameSize({static_cast<float>(width), static_cast<float>(height)});
    // Lives until the process ends.
    AppDelegate* app = new AppDelegate();
    app->run();
}

void rendererFrame() {
    engine::Director* director = engine::Director::getInstance();
    const FrameClock::time_point now = FrameClock::now();
    const float elapsed = gLastFrame ? std::chrono::duration<float>(now - *gLastFrame).count()
                                     : director->getFrameInterval();
    gLastFrame = now;
    director->runFrame(elapsed);
}

void rendererPause() {
    if (engine::Application* app = engine::Application::getInstance()) app->enterBackground();
}

void rendererResume() {
    // The paused time is not a frame's time.
    gLastFrame.reset();
    if (engine::Application* app = engine::Application::getInstance()) app->enterForeground();
}
