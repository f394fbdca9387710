/*
 * Turns raw touches into button clicks and keeps the three images in step with the button's state.
 * A touch accepted by onTouchBegan sets trackingTouch and shows the pressed look; moving may drop
 * that look, and the end of the touch decides whether activate runs the handlers. Entering the
 * scene registers the node with the touch dispatcher and leaving it unregisters it. While pressed,
 * a scheduled tick adds up time for the long click, and unselected stops it.
 */
#include "ui/ClickableNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace ui {

namespace {

constexpr float kLongClickDelay = 0.4f;
constexpr float kLongClickTick = 0.1f;

// A node keeps its own visible flag when a parent is hidden, so the whole chain has to be checked.
bool shownUpTheChain(const engine::Node* node) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace

ClickableNode::~ClickableNode() = default;

void ClickableNode::selected() {
    selectedState = true;
    if (normalImage) {
        if (disabledImage) disabledImage->setVisible(false);
        // Without a pressed image the normal one stays, so the button does not vanish under the
        // finger.
        normalImage->setVisible(selectedImage == nullptr);
        if (selectedImage) selectedImage->setVisible(true);
    }
    if (longClickHandler) schedule(&ClickableNode::onLongClickTick, kLongClickTick, engine::Scheduler::repeatForever, kLongClickDelay);
}

void ClickableNode::unselected() {
    selectedState = false;
    updateImagesVisibility();
    if (!longClickHandler) return;
    // The next press starts counting from zero.
    longClickElapsed = 0;
    unschedule(&ClickableNode::onLongClickTick);
}

void ClickableNode::activate(engine::Touch* touch) {
    if (!enabled) return;
    // The click may close the window that holds the button; keep it for the whole call.
    retain();
    if (clickHandler) clickHandler(this);
    if (touchClickHandler) touchClickHandler(this, touch);
    release();
}

void ClickableNode::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    updateImagesVisibility();
}

// Emptying the touch form keeps one click from running both an old and a new handler.
void ClickableNode::setClickHandler(const Handler& handler) {
    clickHandler = handler;
    touchClickHandler = TouchClickHandler();
}

void ClickableNode::setDoubleClickHandler(const Handler& handler) {
    doubleClickHandler = handler;
    touchDoubleClickHandler = TouchClickHandler();
}

void ClickableNode::setBeforeClickHandler(const BeforeHandler& handler) {
    beforeClickHandler = handler;
    touchBeforeClickHandler = TouchBeforeHandler();
}

void ClickableNode::setClickHandler(const TouchClickHandler& handler) {
    touchClickHandler = handler;
    clickHandler = Handler();
}

void ClickableNode::setDoubleClickHandler(const TouchClickHandler& handler) {
    touchDoubleClickHandler = handler;
    doubleClickHandler = Handler();
}

void ClickableNode::setBeforeClickHandler(const TouchBeforeHandler& handler) {
    touchBeforeClickHandler = handler;
    beforeClickHandler = BeforeHandler();
}

void ClickableNode::setLongClickHandler(const Handler& handler, float interval) {
    // Written as a negation so that a NaN interval is refused too.
    if (handler.empty() || !(interval > 0)) return;
    longClickHandler = handler;
    longClickInterval = interval;
    longClickElapsed = 0;
}

void ClickableNode::setClickRegionFactor(float factor, DirectionType direction) {
    if (factor < 1) return;
    clickRegionFactor = factor;
    clickRegionDirection = direction;
}

engine::Rect ClickableNode::rect() const {
    const engine::Size& size = getContentSize();
    const engine::Point& anchor = getAnchorPoint();
    // With position (100, 50), anchor (0.5, 0.5) and size 40x20, the origin is (80, 40).
    return engine::Rect(getPositionX() - anchor.x * size.width, getPositionY() - anchor.y * size.height,
                        size.width, size.height);
}

engine::Rect ClickableNode::touchRegion() const {
    engine::Rect region = ownRect();
    // For an own size of 100x40 and a factor of 1.1 the growth is 10 by 4. Centred, the origin
    // moves by 5 and 2; with DIRECTION_UP it moves by 5 and 4, which leaves the top edge in place.
    const float dw = region.size.width * (clickRegionFactor - 1);
    const float dh = region.size.height * (clickRegionFactor - 1);
    // How much of the growth goes left and down; the rest goes right and up.
    float left = 0, down = 0;
    switch (clickRegionDirection) {
        case DIRECTION_CENTER: left = dw / 2; down = dh / 2; break;
        case DIRECTION_UP: left = dw / 2; down = dh; break;
        case DIRECTION_UP_RIGHT: left = dw; down = dh; break;
        case DIRECTION_RIGHT: left = dw; down = dh / 2; break;
        case DIRECTION_DOWN_RIGHT: left = dw; break;
        case DIRECTION_DOWN: left = dw / 2; break;
        case DIRECTION_LEFT: down = dh / 2; break;
        case DIRECTION_UP_LEFT: down = dh; break;
        // Nothing is shifted, so the lower left corner stays and the region grows right and up.
        default: break;
    }
    region.origin.x -= left;
    region.origin.y -= down;
    region.size.width += dw;
    region.size.height += dh;
    return region;
}

bool ClickableNode::containsTouchLocation(engine::Touch* touch) const {
    return touchRegion().containsPoint(convertTouchToNodeSpace(touch));
}

bool ClickableNode::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // A second finger is refused while one is being tracked.
    if (trackingTouch || !enabled || !shownUpTheChain(this) || !containsTouchLocation(touch)) return false;
    // Asked last, so it runs just for touches that passed the other tests; false refuses the
    // press.
    if (beforeClickHandler && !beforeClickHandler(this)) return false;
    // The move and end callbacks assert this flag, so it is set before the touch is accepted.
    trackingTouch = true;
    selected();
    return true;
}

void ClickableNode::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    ENGINE_ASSERT(trackingTouch, "ClickableNode - Unexpected state!");
    const engine::Point drift = touch->getLocation() - touch->getStartLocation();
    const bool strayed = standard ? std::fabs(drift.x) > tapTolerance() || std::fabs(drift.y) > tapTolerance()
                                  : !containsTouchLocation(touch);
    // This drops the pressed look and the long click but keeps tracking. The end is judged by the
    // final position alone, so a finger that comes back can still click.
    if (strayed) unselected();
}

void ClickableNode::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    ENGINE_ASSERT(trackingTouch, "ClickableNode - Unexpected state!");
    // The button is back at rest before the handlers run, so they may disable, reuse or remove it.
    // activate stays the last step: its release may free the node, and no member may be touched
    // afterwards.
    unselected();
    trackingTouch = false;
    if (qualifiesAsClick(touch)) activate(touch);
}

void ClickableNode::onTouchCancelled(engine::Touch*, engine::TouchEvent*) {
    unselected();
    trackingTouch = false;
}

// The limits match onTouchMoved: a drift equal to the tolerance is still a click.
bool ClickableNode::qualifiesAsClick(engine::Touch* touch) const {
    if (!standard) return containsTouchLocation(touch);
    const engine::Point drift = touch->getLocation() - touch->getStartLocation();
    return std::fabs(drift.x) <= tapTolerance() && std::fabs(drift.y) <= tapTolerance();
}

void ClickableNode::onEnter() {
    // Priority and swallowing are handed over here, which is why later changes wait for the next
    // entry.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, touchPriority, swallowsTouches);
    engine::Node::onEnter();
}

void ClickableNode::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeHandler(this);
    // A touch cut off by leaving would otherwise leave the flag set, and onTouchBegan would refuse
    // presses after the node returns.
    trackingTouch = false;
    engine::Node::onExit();
}

void ClickableNode::updateImagesVisibility() {
    // A disabled button without a disabled image falls back to the normal one.
    const bool showDisabled = !enabled && disabledImage != nullptr;
    if (normalImage) normalImage->setVisible(!showDisabled);
    if (selectedImage) selectedImage->setVisible(false);
    if (disabledImage) disabledImage->setVisible(showDisabled);
}

void ClickableNode::adoptImages(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                const Handler& handler) {
    engine::Size size;
    // Each axis takes its own maximum: images of 80x30 and 84x28 give 84x30.
    for (const engine::Node* image : {normal, selected, disabled}) {
        if (!image) continue;
        size.width = std::max(size.width, image->getContentSize().width);
        size.height = std::max(size.height, image->getContentSize().height);
    }
    // The size and the flags come before the images, because replaceImage asks the subclass for a
    // position and refreshes visibility from the enabled flag.
    setContentSize(size);
    clickHandler = handler;
    enabled = true;
    selectedState = false;
    replaceImage(normalImage, normal, 1);
    replaceImage(selectedImage, selected, 2);
    replaceImage(disabledImage, disabled, 3);
    setClickRegionFactor(1.1f, DIRECTION_CENTER);
}

// The slot is a reference to the member pointer, so one routine serves the three images. A null
// image just empties the slot, and the same image again returns early, since it would otherwise be
// removed as the old one. Visibility is reset to the unpressed look.
void ClickableNode::replaceImage(engine::Node*& slot, engine::Node* image, int tag) {
    if (slot == image) return;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(engine::Point(0.5f, 0.5f));
        image->setPosition(imagePosition());
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void ClickableNode::onLongClickTick(float dt) {
    longClickElapsed += dt;
    // Sums of 0.1 s ticks drift below the interval in floats; a hair's margin keeps them on time.
    if (longClickElapsed + 1e-4f < longClickInterval) return;
    // Starting over makes the long click repeat while the press lasts: with an interval of 0.5 it
    // fires at each further 0.5 of summed ticks. It leaves trackingTouch alone, so lifting the
    // finger afterwards can still click.
    longClickElapsed = 0;
    // The handler may remove the button, so it is held until the call is over.
    retain();
    longClickHandler(this);
    release();
}

}  // namespace ui
