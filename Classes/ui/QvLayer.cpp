/*
 * Classifies a touch by its start point, end point and duration, and calls the matching hook.
 * onTouchBegan records the start; onTouchEnded tries a swipe first, then a long tap, and otherwise
 * counts a tap and leaves the choice between single and double to the delayed tapHandler. The raw
 * phase hooks run as well, the point form before the touch form. The default hooks do nothing, so
 * a subclass overrides just those it needs.
 */
#include "ui/QvLayer.h"

#include <cmath>

#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Touch.h"

namespace ui {

int64_t QvLayer::millisecondNow() {
    const engine::TimeOfDay now = engine::Clock::timeOfDay();
    return now.seconds * 1000 + now.microseconds / 1000;
}

engine::Array* QvLayer::qvAllTouchextromSet(const std::vector<engine::Touch*>& touches) {
    engine::Array* array = engine::Array::create(touches.size());
    for (engine::Touch* touch : touches) array->add(touch);
    return array;
}

bool QvLayer::checkTouchEnabled(engine::Touch*) { return true; }
void QvLayer::qvTouchesBegan(engine::Touch*, engine::TouchEvent*) {}
void QvLayer::qvTouchesMoved(engine::Touch*, engine::TouchEvent*) {}
void QvLayer::qvTouchesEnded(engine::Touch*, engine::TouchEvent*) {}
void QvLayer::qvTouchesBegan(const engine::Point&) {}
void QvLayer::qvTouchesMoved(const engine::Point&) {}
void QvLayer::qvTouchesEnded(const engine::Point&) {}
void QvLayer::qvTapGesture(const engine::Point&) {}
void QvLayer::qvDoubleTapGesture(const engine::Point&) {}
void QvLayer::qvLongTapGesture(const engine::Point&) {}
void QvLayer::qvSwipeGesture(QvTouchDirection, float, float) {}

bool QvLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if (!checkTouchEnabled(touch)) return false;
    touchMoved = false;
    touchStartMillis = millisecondNow();
    startPoint = convertTouchToNodeSpace(touch);
    qvTouchesBegan(startPoint);
    qvTouchesBegan(touch, event);
    return true;
}

void QvLayer::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    // Set by any move event, however small, and cleared when the next touch begins; tapHandler
    // reads it.
    touchMoved = true;
    movePoint = convertTouchToNodeSpace(touch);
    qvTouchesMoved(movePoint);
    qvTouchesMoved(touch, event);
}

void QvLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    // Subtracted in 64 bits before the cast, because a float cannot hold epoch milliseconds
    // exactly.
    const auto millis = static_cast<float>(millisecondNow() - touchStartMillis);
    endPoint = convertTouchToNodeSpace(touch);
    const float dx = startPoint.x - endPoint.x;
    const float dy = startPoint.y - endPoint.y;
    if (!reportSwipe(dx, dy, millis)) {
        if (millis >= longTapMillis) {
            qvLongTapGesture(endPoint);
        } else {
            // The first tap alone starts the wait, 250 ms by default; a second tap within it just
            // raises the count, so a single tap is reported with that delay.
            if (tapCount == 0) {
                touchStartMillis = millisecondNow();
                scheduleOnce(&QvLayer::tapHandler, doubleTapMillis / 1000);
            }
            ++tapCount;
        }
    }
    qvTouchesEnded(endPoint);
    qvTouchesEnded(touch, event);
}

bool QvLayer::reportSwipe(float dx, float dy, float millis) {
    if (millis >= swipeMaxMillis) return false;
    const engine::Size screen = engine::Director::getInstance()->getWindowSize();
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    // In a window 640 wide with the default 30 percent, 200 across is 31.25 percent and counts,
    // while 192 is exactly 30 and does not. Equal distances on both axes match neither branch and
    // are no swipe.
    if (ax > ay && ax / screen.width * 100 > swipeMinPercent) {
        // dx is start minus end, so a finger going from x 100 to x 300 gives -200, a swipe to the
        // right.
        swipeDirection = dx < 0 ? SWIPE_RIGHT : SWIPE_LEFT;
        qvSwipeGesture(swipeDirection, ax, ax / millis);
        return true;
    }
    if (ax < ay && ay / screen.height * 100 > swipeMinPercent) {
        swipeDirection = dy < 0 ? SWIPE_UP : SWIPE_DOWN;
        qvSwipeGesture(swipeDirection, ay, ay / millis);
        return true;
    }
    return false;
}

void QvLayer::tapHandler(float) {
    unschedule(&QvLayer::tapHandler);
    // A single tap is dropped if the last touch moved. Three or more taps in one wait report
    // nothing, and the reset below lets the next tap start a new wait.
    if (tapCount == 1 && !touchMoved) qvTapGesture(endPoint);
    if (tapCount == 2) qvDoubleTapGesture(endPoint);
    tapCount = 0;
}

}  // namespace ui
