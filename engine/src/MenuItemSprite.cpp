/*
 * Shows one of up to three images, chosen from the enabled and selected flags. The images all stay
 * children, and only their visibility is switched, so each change of state or image ends in
 * updateImagesVisibility. Each slot holds a reference of its own besides the child list's, which
 * the destructor gives back.
 */
#include "engine/MenuItemSprite.h"

namespace engine {

namespace {

void passColour(Node* image, const Rgb& colour) {
    if (auto* rgba = dynamic_cast<Tintable*>(image)) rgba->setColor(colour);
}

void passOpacity(Node* image, unsigned char opacity) {
    if (auto* rgba = dynamic_cast<Tintable*>(image)) rgba->setOpacity(opacity);
}

}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Object* target,
                                       MenuHandler handler) {
    auto* item = new MenuItemSprite();
    if (!item->initWithImages(normal, selected, disabled, target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemSprite::~MenuItemSprite() {
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->release();
    }
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Object* target,
                                    MenuHandler handler) {
    if (!MenuItem::init()) return false;
    // Only the normal image is required; shownLook falls back when another is null.
    if (!normal) return false;
    setCallback(target, handler);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image) {
        // This reference is the slot's, apart from the one addChild takes. Removing and releasing
        // the old image gives back both of its own.
        image->retain();
        addChild(image);
        image->setAnchorPoint(Point(0, 0));
    }
    if (slot) {
        removeChild(slot, true);
        slot->release();
    }
    // Must be set before the update, which reads the slots to choose the look.
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The normal image alone sets the item's size, and so its touch area; a larger selected image
    // does not widen it.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

MenuItemSprite::Look MenuItemSprite::shownLook() const {
    // Disabled goes before selected, but only if it has an image: a disabled, selected item
    // without one shows the selected image, or the normal one if that is missing too.
    if (!isEnabled() && disabled_) return Look::Disabled;
    if (isSelected() && selected_) return Look::Selected;
    return Look::Normal;
}

void MenuItemSprite::updateImagesVisibility() {
    const Look look = shownLook();
    if (normal_) normal_->setVisible(look == Look::Normal);
    if (selected_) selected_->setVisible(look == Look::Selected);
    if (disabled_) disabled_->setVisible(look == Look::Disabled);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setColor(const Rgb& colour) {
    MenuItem::setColor(colour);
    // Hidden images are coloured as well, so a later change of look keeps the colour.
    for (Node* image : {normal_, selected_, disabled_}) passColour(image, colour);
}

void MenuItemSprite::setOpacity(unsigned char opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normal_, selected_, disabled_}) passOpacity(image, opacity);
}

}  // namespace engine
