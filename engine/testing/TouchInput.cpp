/*
 * Turns scripted gestures and key presses into direct calls on the Director's dispatchers and the
 * Application. The composite gestures are built from the single touches, and only a drag runs
 * frames, through TestClock.
 */
#include "testing/TouchInput.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "testing/TestClock.h"

namespace engine::testing {

namespace {
TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
}  // namespace

DispatchReport TouchInput::touchDown(const Point& point, int id) { return dispatcher()->touchBegan(id, point); }

DispatchReport TouchInput::touchMove(const Point& point, int id) { return dispatcher()->touchMoved(id, point); }

DispatchReport TouchInput::touchUp(const Point& point, int id) { return dispatcher()->touchEnded(id, point); }

DispatchReport TouchInput::touchCancel(int id) {
    // A cancel brings no point of its own, so the touch is looked up first; an unknown id falls
    // back to the origin.
    const Touch* touch = dispatcher()->touchById(id);
    return dispatcher()->touchCancelled(id, touch ? touch->getLocation() : Point());
}

DispatchReport TouchInput::tap(const Point& point) {
    DispatchReport report = touchDown(point);
    touchUp(point);
    return report;
}

DispatchReport TouchInput::tapNode(const Node* node) {
    const Size size = node->getContentSize();
    // Half the size is added after the conversion, unscaled: a 100 by 40 node with its origin at
    // (200, 300) is tapped at (250, 320).
    return tap(node->convertToWorldSpace(Point()) + Point(size.width / 2, size.height / 2));
}

void TouchInput::drag(const Point& from, const Point& to, int frames) {
    // Zero or negative counts become one, so a move to the end point still happens.
    frames = std::max(frames, 1);
    touchDown(from);
    for (int i = 1; i <= frames; ++i) {
        TestClock::runFrames(1);
        // Each point is computed from the start, so rounding does not build up: 100 units in 4
        // frames gives 25, 50, 75, 100.
        touchMove(from + (to - from) * (static_cast<float>(i) / frames));
    }
    touchUp(to);
}

std::vector<HandlerEntryInfo> TouchInput::listTouchHandlers() { return dispatcher()->handlers(); }

void TouchInput::pressBack() { Director::getInstance()->getKeypadDispatcher()->backClicked(); }

void TouchInput::pressMenu() { Director::getInstance()->getKeypadDispatcher()->menuClicked(); }

void TouchInput::enterBackground() {
    if (Application* app = Application::getInstance()) app->enterBackground();
}

void TouchInput::enterForeground() {
    if (Application* app = Application::getInstance()) app->enterForeground();
}

}  // namespace engine::testing
