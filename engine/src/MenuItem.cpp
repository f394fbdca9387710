/*
 * Holds a callback, as a target object and a member function, together with the selected and
 * enabled flags, and passes itself to the handler when activated. setCallback does not retain the
 * target, which must stay alive while it is set.
 */
#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Object* target, MenuHandler handler) {
    MenuItem* item = create();
    if (item) item->setCallback(target, handler);
    return item;
}

MenuItem* MenuItem::create() {
    auto* item = new MenuItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItem::init() {
    if (!RgbaNode::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

void MenuItem::setCallback(Object* target, MenuHandler handler) {
    target_ = target;
    handler_ = handler;
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    // A disabled item, or one lacking either half of its callback, does nothing.
    if (enabled_ && target_ && handler_) (target_->*handler_)(this);
}

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const {
    // Given in the parent's space without scale or rotation, unlike getBoundingBox.
    const Point origin = getPosition() - getAnchorPointInPoints();
    const Size& size = getContentSize();
    return Rect(origin.x, origin.y, size.width, size.height);
}

}  // namespace engine
