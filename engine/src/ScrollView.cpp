/*
 * Moves a container node inside a fixed view and clips it while drawing. The scroll offset is
 * simply the container's position: drags, flings and timed slides all end in applyOffset, which
 * sets it and tells the delegate. A touch is tracked from began to ended or cancelled, then either
 * decelerationStep carries the movement on or relocateIfOutside slides the content back within its
 * limits. stopMotion cancels both scheduled steps, and a new touch or a newly set offset calls it
 * before anything else moves.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Scissor.h"
#include "engine/ScrollViewDelegate.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace engine {

namespace {

// With low 100 and high 0, as for 200 wide content in a 300 wide view, every value comes out as
// 100.
float clampAxis(float value, float low, float high) {
    // The low end wins when the content is smaller than the view, pinning it to the top or left.
    return std::max(low, std::min(high, value));
}

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::~ScrollView() {
    if (container_) container_->release();
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) {
        removeChild(container_, true);
        container_->release();
    }
    container_ = container;
    container_->retain();
    container_->setIgnoreAnchorForPosition(false);
    // Anchoring at (0, 0) makes the position the content's own corner, which minOffset and
    // maxOffset rely on, also when the container is scaled.
    container_->setAnchorPoint(Point(0, 0));
    container_->setPosition(Point(0, 0));
    addChild(container_);
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // The qualified call matters: this class's own setContentSize would resize the container
    // instead of the view.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

Point ScrollView::getContentOffset() const { return container_->getPosition(); }

// The offset at which the content's far edge meets the view's. A 300 wide view over 500 wide
// content at scale 2 gives 300 - 1000 = -700.
Point ScrollView::minOffset() const {
    const Size& content = container_->getContentSize();
    return Point(viewSize_.width - content.width * container_->getScaleX(),
                 viewSize_.height - content.height * container_->getScaleY());
}

Point ScrollView::maxOffset() const { return Point(0, 0); }

Point ScrollView::clampOffset(const Point& offset, const Point& pull) const {
    const Point low = minOffset();
    const Point high = maxOffset();
    return Point(clampAxis(offset.x, low.x - pull.x, high.x + pull.x),
                 clampAxis(offset.y, low.y - pull.y, high.y + pull.y));
}

Point ScrollView::allowedPull() const {
    if (!bounceable_) return Point(0, 0);
    return Point(viewSize_.width / 2, viewSize_.height / 2);
}

Point ScrollView::alongDirection(const Point& delta) const {
    switch (direction_) {
        case ScrollDirection::Horizontal: return Point(delta.x, 0);
        case ScrollDirection::Vertical: return Point(0, delta.y);
        case ScrollDirection::Both: break;
    }
    return delta;
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffset(offset, kRelocateSeconds);
        return;
    }
    stopMotion();
    // A bounceable view takes the offset unclamped, so a caller may place the content beyond its
    // limits.
    applyOffset(bounceable_ ? offset : clampOffset(offset, Point(0, 0)));
}

void ScrollView::setContentOffset(const Point& offset, float seconds) {
    stopMotion();
    const Point target = bounceable_ ? offset : clampOffset(offset, Point(0, 0));
    // animationStep divides by the duration, so zero or less has to jump straight to the target.
    if (seconds <= 0) {
        applyOffset(target);
        return;
    }
    animating_ = true;
    animationFrom_ = getContentOffset();
    animationTo_ = target;
    animationSeconds_ = seconds;
    animationElapsed_ = 0;
    schedule(&ScrollView::animationStep);
}

void ScrollView::applyOffset(const Point& offset) {
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopMotion() {
    if (decelerating_) unschedule(&ScrollView::decelerationStep);
    if (animating_) unschedule(&ScrollView::animationStep);
    decelerating_ = false;
    animating_ = false;
}

void ScrollView::animationStep(float dt) {
    animationElapsed_ += dt;
    const float t = std::min(1.0f, animationElapsed_ / animationSeconds_);
    const bool done = t >= 1.0f;
    // Stops before the last applyOffset, so a motion the delegate starts from its callback is not
    // cancelled here.
    if (done) stopMotion();
    applyOffset(animationFrom_ + (animationTo_ - animationFrom_) * t);
}

// The velocity is a distance per step, not per second, so the frame time is ignored.
void ScrollView::decelerationStep(float) {
    const Point wanted = getContentOffset() + velocity_;
    const Point allowed = clampOffset(wanted, allowedPull());
    velocity_ = velocity_ * kDecelerationRate;
    const bool slow = std::fabs(velocity_.x) < kSettleSpeed && std::fabs(velocity_.y) < kSettleSpeed;
    const bool atPullLimit = allowed != wanted;
    if (slow || atPullLimit) stopMotion();
    applyOffset(allowed);
    // decelerating_ drops once stopMotion has run; only then is content left in the pull zone slid
    // back.
    if (!decelerating_) relocateIfOutside();
}

void ScrollView::relocateIfOutside() {
    const Point offset = getContentOffset();
    const Point inside = clampOffset(offset, Point(0, 0));
    if (inside != offset) setContentOffset(inside, kRelocateSeconds);
}

Rect ScrollView::viewRectInWorld() const {
    const Point a = convertToWorldSpace(Point(0, 0));
    const Point b = convertToWorldSpace(Point(viewSize_.width, viewSize_.height));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool ScrollView::isShownUpTheChain() const {
    // A node's own flag can still be true beneath a hidden ancestor, so the whole chain is
    // checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool ScrollView::onTouchBegan(Touch* touch, TouchEvent*) {
    // -1 in trackedTouch_ means no touch; a second finger is refused while one is tracked.
    if (trackedTouch_ >= 0 || !isShownUpTheChain()) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    stopMotion();
    trackedTouch_ = touch->getId();
    dragging_ = true;
    touchMoved_ = false;
    lastDelta_ = Point(0, 0);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, TouchEvent*) {
    if (touch->getId() != trackedTouch_) return;
    // Once past the threshold the flag stays set, even if the finger returns. The content follows
    // smaller moves too; the flag decides between fling and relocation when the touch ends.
    if (touch->getLocation().distance(touch->getStartLocation()) > kMoveThreshold) touchMoved_ = true;
    // Both points are converted to node space first, so a scaled view still scrolls in step with
    // the finger.
    const Point delta = alongDirection(convertToNodeSpace(touch->getLocation()) -
                                       convertToNodeSpace(touch->getPreviousLocation()));
    lastDelta_ = delta;
    applyOffset(clampOffset(getContentOffset() + delta, allowedPull()));
}

void ScrollView::onTouchEnded(Touch* touch, TouchEvent*) {
    if (touch->getId() != trackedTouch_) return;
    const bool fling = touchMoved_;
    endTracking();
    if (fling) {
        velocity_ = lastDelta_;
        decelerating_ = true;
        schedule(&ScrollView::decelerationStep);
    } else {
        relocateIfOutside();
    }
}

void ScrollView::onTouchCancelled(Touch* touch, TouchEvent*) {
    if (touch->getId() != trackedTouch_) return;
    endTracking();
    relocateIfOutside();
}

void ScrollView::endTracking() {
    trackedTouch_ = -1;
    dragging_ = false;
}

void ScrollView::registerTouchHandler() {
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, getTouchPriority(), false);
}

void ScrollView::onExit() {
    // A touch id left behind would make onTouchBegan refuse new touches after the view returns.
    endTracking();
    touchMoved_ = false;
    Layer::onExit();
}

void ScrollView::visit() {
    if (!clipping_ || !isVisible()) {
        Layer::visit();
        return;
    }
    Scissor::setRect(viewRectInWorld());
    Scissor::setEnabled(true);
    Layer::visit();
    Scissor::setEnabled(false);
}

}  // namespace engine
