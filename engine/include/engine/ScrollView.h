#pragma once

#include "engine/Layer.h"
#include "engine/Types.h"

namespace engine {

class ScrollViewDelegate;
class Touch;

enum class ScrollDirection { Horizontal, Vertical, Both };

// A window onto a larger container moved by drags. Its position is the view's lower-left corner
// and the container's position is the content offset.
class ScrollView : public Layer {
public:
    static constexpr float kMoveThreshold = 10.0f;    // points from the start before a touch counts as moved
    static constexpr float kDecelerationRate = 0.95f; // per frame
    static constexpr float kSettleSpeed = 1.0f;       // points per frame under which deceleration ends
    static constexpr float kRelocateSeconds = 0.15f;

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    // The container's content size; the view's own size is the view size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffset(const Point& offset, float seconds);
    Point getContentOffset() const;
    Point minOffset() const;
    Point maxOffset() const;

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    bool isDecelerating() const { return decelerating_; }
    bool isAnimating() const { return animating_; }
    // The view's rectangle in world space.
    Rect viewRectInWorld() const;

    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onTouchCancelled(Touch* touch, TouchEvent* event) override;

    void registerTouchHandler() override;
    void onExit() override;
    void visit() override;

protected:
    // Every offset change lands here; the base tells the delegate.
    virtual void didScroll();
    // Clamped into [min - pull, max + pull] per axis; min wins when the content is smaller than the view.
    Point clampOffset(const Point& offset, const Point& pull) const;

private:
    void applyOffset(const Point& offset);
    void stopMotion();
    void endTracking();
    void relocateIfOutside();
    void decelerationStep(float dt);
    void animationStep(float dt);
    Point allowedPull() const;
    Point alongDirection(const Point& delta) const;
    bool isShownUpTheChain() const;

    Node* container_ = nullptr;
    Size viewSize_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    ScrollViewDelegate* delegate_ = nullptr;

    int trackedTouch_ = -1;
    bool dragging_ = false;
    bool touchMoved_ = false;
    Point lastDelta_;

    bool decelerating_ = false;
    Point velocity_;

    bool animating_ = false;
    Point animationFrom_;
    Point animationTo_;
    float animationSeconds_ = 0;
    float animationElapsed_ = 0;
};

}  // namespace engine
