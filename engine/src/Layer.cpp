/*
 * A node that starts at window size and can receive touches through the director's touch
 * dispatcher. It is registered there while touch is enabled and the layer is running: onEnter and
 * onExit handle the running side, setTouchEnabled the other.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"

namespace engine {

namespace {
TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
}  // namespace

Layer* Layer::create() { return createAutoreleased<Layer>(); }

// Set at construction so that subclasses get them whatever their init does.
Layer::Layer() {
    Node::setAnchorPoint(Point(0.5f, 0.5f));
    setIgnoreAnchorForPosition(true);
    // Read at construction, so the director must know its window size before a layer is created.
    Node::setContentSize(Director::getInstance()->getWindowSize());
}

bool Layer::init() { return Node::init(); }

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Outside a running scene the flag is just stored, and onEnter registers later.
    if (!isRunning()) return;
    if (enabled)
        registerTouchHandler();
    else
        unregisterTouchHandler();
}

void Layer::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    // Without a registration there is nothing to update; registerTouchHandler will pass the stored
    // priority.
    if (touchEnabled_ && isRunning()) dispatcher()->setPriority(this, priority);
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode != TouchMode::OneByOne) engine::log("touch mode not supported");
}

void Layer::registerTouchHandler() { dispatcher()->addTargetedHandler(this, touchPriority_, true); }

void Layer::unregisterTouchHandler() { dispatcher()->removeHandler(this); }

bool Layer::onTouchBegan(Touch*, TouchEvent*) { return false; }
void Layer::onTouchMoved(Touch*, TouchEvent*) {}
void Layer::onTouchEnded(Touch*, TouchEvent*) {}
void Layer::onTouchCancelled(Touch*, TouchEvent*) {}

void Layer::onEnter() {
    // Before the children, so handlers inside this layer register after it and are served first.
    if (touchEnabled_) registerTouchHandler();
    Node::onEnter();
}

void Layer::onExit() {
    // Relies on touchEnabled_ matching the registration, which setTouchEnabled ensures while the
    // layer runs.
    if (touchEnabled_) unregisterTouchHandler();
    Node::onExit();
}

}  // namespace engine
