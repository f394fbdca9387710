/*
 * Builds buttons from up to three images, for the normal, selected and disabled states, and lets
 * each be replaced later. The create overloads fill in what the caller left out and end in one of
 * two full forms, taking sprites or file names. File names are turned into sprites first, so both
 * forms share initWithNormalSprite. Images set later, as sprites or as frames, go through
 * replaceImage.
 */
#include "ui/Button.h"

#include "engine/Sprite.h"

namespace ui {

namespace {

// A null name gives a null sprite, so a caller can leave an image out.
engine::Sprite* spriteOf(const char* file) { return file ? engine::Sprite::create(file) : nullptr; }

}  // namespace

Button* Button::create(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled,
                       const Handler& handler) {
    auto* button = new Button();
    if (!button->initWithNormalSprite(normal, selected, disabled, handler)) {
        // Nothing else holds the button yet, so a failed one is deleted directly; only a good one
        // is autoreleased.
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

Button* Button::create(engine::Sprite* normal, engine::Sprite* selected, const Handler& handler) {
    return create(normal, selected, nullptr, handler);
}

Button* Button::create(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled) {
    // The default-constructed handler stands for no handler given.
    return create(normal, selected, disabled, Handler());
}

Button* Button::create(const char* normal, const char* selected, const char* disabled, const Handler& handler) {
    auto* button = new Button();
    if (!button->initWithNormalImage(normal, selected, disabled, handler)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

Button* Button::create(const char* normal, const char* selected, const Handler& handler) {
    return create(normal, selected, nullptr, handler);
}

Button* Button::create(const char* normal, const char* selected, const char* disabled) {
    return create(normal, selected, disabled, Handler());
}

Button* Button::create(const char* normal, const char* selected) { return create(normal, selected, nullptr, Handler()); }

// The cast selects the sprite overload; a bare nullptr would fit the file name overload just as
// well.
Button* Button::create() { return create(static_cast<engine::Sprite*>(nullptr), nullptr, nullptr, Handler()); }

// Makes a plain init() work too, giving a button with no images and a default handler.
bool Button::init() { return initWithNormalSprite(nullptr, nullptr, nullptr, Handler()); }

bool Button::initWithNormalSprite(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled,
                                  const Handler& handler) {
    if (!engine::Node::init()) return false;
    // Puts the anchor in the middle, so a position given to the button is that of its centre.
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Images and handler are taken over only after the node itself is set up. Any image may be
    // null, as init() passes three nulls.
    adoptImages(normal, selected, disabled, handler);
    return true;
}

bool Button::initWithNormalImage(const char* normal, const char* selected, const char* disabled,
                                 const Handler& handler) {
    return initWithNormalSprite(spriteOf(normal), spriteOf(selected), spriteOf(disabled), handler);
}

// The cast is unchecked and holds because the setters and init methods here accept only sprites. A
// null image stays null.
engine::Sprite* Button::getNormalImage() const { return static_cast<engine::Sprite*>(normalImage); }

engine::Sprite* Button::getSelectedImage() const { return static_cast<engine::Sprite*>(selectedImage); }

engine::Sprite* Button::getDisabledImage() const { return static_cast<engine::Sprite*>(disabledImage); }

// This and the next two setters differ only in the member they replace and the number they pass
// along.
void Button::setNormalImage(engine::Sprite* image) { replaceImage(normalImage, image, 1); }

void Button::setSelectedImage(engine::Sprite* image) { replaceImage(selectedImage, image, 2); }

void Button::setDisabledImage(engine::Sprite* image) { replaceImage(disabledImage, image, 3); }

// Wraps the frame in a new sprite and uses the sprite setter, so both ways of changing an image
// follow one path.
void Button::setNormalSpriteFrame(engine::SpriteFrame* frame) { setNormalImage(engine::Sprite::createWithFrame(frame)); }

void Button::setSelectedSpriteFrame(engine::SpriteFrame* frame) {
    setSelectedImage(engine::Sprite::createWithFrame(frame));
}

void Button::setDisabledSpriteFrame(engine::SpriteFrame* frame) {
    setDisabledImage(engine::Sprite::createWithFrame(frame));
}

// In the button's own coordinates, starting at (0, 0), whatever its position in the parent.
engine::Rect Button::ownRect() const { return engine::Rect(engine::Point(), getContentSize()); }

// The centre of the content area: a button of 120 by 50 gives (60, 25).
engine::Point Button::imagePosition() const {
    return engine::Point(getContentSize().width / 2, getContentSize().height / 2);
}

}  // namespace ui
