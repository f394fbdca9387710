/*
 * Wraps a single label node as a menu item that takes its size from the label. The label is held
 * both as a child and by a reference of label_'s own, and colour and opacity are passed on to it
 * if it is Tintable.
 */
#include "engine/MenuItemLabel.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, Object* target, MenuHandler handler) {
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemLabel::~MenuItemLabel() {
    if (label_) label_->release();
}

bool MenuItemLabel::initWithLabel(Node* label, Object* target, MenuHandler handler) {
    if (!MenuItem::init() || !label) return false;
    setCallback(target, handler);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (!label || label == label_) return;
    label->retain();
    if (label_) {
        removeChild(label_, true);
        label_->release();
    }
    label_ = label;
    label_->setAnchorPoint(Point(0, 0));
    addChild(label_);
    // Copied at this moment only; passing the same label again returns early and does not refresh
    // the size.
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::setColor(const Rgb& colour) {
    MenuItem::setColor(colour);
    // The cast gives null for a missing or untintable label.
    if (auto* rgba = dynamic_cast<Tintable*>(label_)) rgba->setColor(colour);
}

void MenuItemLabel::setOpacity(unsigned char opacity) {
    MenuItem::setOpacity(opacity);
    if (auto* rgba = dynamic_cast<Tintable*>(label_)) rgba->setOpacity(opacity);
}

}  // namespace engine
