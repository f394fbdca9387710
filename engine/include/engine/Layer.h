#pragma once

#include "engine/Node.h"
#include "engine/TouchHandler.h"

namespace engine {

enum class TouchMode { OneByOne, AllAtOnce };

// A window-sized node that can take touches. It ignores its anchor for positioning. Its handler
// registers in onEnter before its children enter and unregisters in onExit before they leave.
class Layer : public Node, public TouchHandler {
public:
    static Layer* create();
    Layer();
    bool init() override;

    // On: registers now when running, else when entering. Off: unregisters.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Re-registers at the new priority when registered.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // Only one-by-one is supported.
    void setTouchMode(TouchMode mode);
    // The default registers this layer as a swallowing targeted handler at its priority.
    virtual void registerTouchHandler();

    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onTouchCancelled(Touch* touch, TouchEvent* event) override;

    void onEnter() override;
    void onExit() override;

private:
    void unregisterTouchHandler();

    bool touchEnabled_ = false;
    int touchPriority_ = 0;
};

}  // namespace engine
