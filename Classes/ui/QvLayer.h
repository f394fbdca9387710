#pragma once

#include <cstdint>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Array;
class Touch;
}  // namespace engine

namespace ui {

// Turns one-finger touches into taps, double taps, long taps and swipes, handing them with the raw
// touch phases to hooks that subclasses override. A subclass enables its touches.
class QvLayer : public engine::Layer {
public:
    // The direction the finger moved.
    enum QvTouchDirection { SWIPE_RIGHT = 0, SWIPE_LEFT = 1, SWIPE_DOWN = 2, SWIPE_UP = 3 };

    QvLayer() = default;
    ~QvLayer() override = default;

    // Wall-clock milliseconds, in 64 bits: epoch milliseconds overflow 32.
    static int64_t millisecondNow();
    static engine::Array* qvAllTouchextromSet(const std::vector<engine::Touch*>& touches);

    virtual bool checkTouchEnabled(engine::Touch* touch);
    virtual void qvTouchesBegan(engine::Touch* touch, engine::TouchEvent* event);
    virtual void qvTouchesMoved(engine::Touch* touch, engine::TouchEvent* event);
    virtual void qvTouchesEnded(engine::Touch* touch, engine::TouchEvent* event);
    virtual void qvTouchesBegan(const engine::Point& point);
    virtual void qvTouchesMoved(const engine::Point& point);
    virtual void qvTouchesEnded(const engine::Point& point);
    virtual void qvTapGesture(const engine::Point& point);
    virtual void qvDoubleTapGesture(const engine::Point& point);
    virtual void qvLongTapGesture(const engine::Point& point);
    virtual void qvSwipeGesture(QvTouchDirection direction, float distance, float speed);

    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    // The delayed decision on the taps counted.
    void tapHandler(float seconds);

    QvTouchDirection getSwipeDirection() const { return swipeDirection; }

protected:
    QvTouchDirection swipeDirection = SWIPE_RIGHT;
    float swipeMinPercent = 30;
    float swipeMaxMillis = 500;
    float longTapMillis = 2000;
    float doubleTapMillis = 250;
    engine::Point startPoint;
    engine::Point movePoint;
    engine::Point endPoint;
    bool touchMoved = false;
    int64_t touchStartMillis = 0;
    int tapCount = 0;

private:
    // Whether the end of a touch was a swipe (reported) along the longer axis.
    bool reportSwipe(float dx, float dy, float millis);
};

}  // namespace ui
