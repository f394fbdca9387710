#pragma once

namespace engine {

class Touch;
class TouchEvent;

// The targeted handler interface. Implementers must also derive from Object: the dispatcher
// retains them while they are registered.
class TouchHandler {
public:
    virtual ~TouchHandler() = default;
    // True claims the touch.
    virtual bool onTouchBegan(Touch* touch, TouchEvent* event) = 0;
    virtual void onTouchMoved(Touch* touch, TouchEvent* event);
    virtual void onTouchEnded(Touch* touch, TouchEvent* event);
    virtual void onTouchCancelled(Touch* touch, TouchEvent* event);
};

}  // namespace engine
