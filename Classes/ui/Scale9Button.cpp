/*
 * Builds a text button from a label and up to three nine-slice skins, as wide as the text or as a
 * width given at creation. initWithText creates the label first, measures it, makes the skins and
 * hands them to adoptImages. setText later resizes the skins, and setTextFontSize goes through it
 * too. textWidth keeps the given width, with 0 meaning that the text decides, and capInset keeps
 * the side cap that is added twice to that width.
 */
#include "ui/Scale9Button.h"

#include <algorithm>

#include "SpriteFrameMgr.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NineSlice.h"

namespace ui {

namespace {

constexpr float kMinFittedWidth = 48;
constexpr int kSkinCap = 45;
const engine::Rgb kEnabledColour{255, 226, 110};
const engine::Rgb kDisabledColour{202, 202, 202};

struct Skins {
    const char* normal;
    const char* pressed;
    const char* disabled;
};

// Null for another type, which leaves initWithText with three null skins. The sets are static so
// that the returned pointer stays valid; both share one disabled skin.
const Skins* skinsOf(Scale9ButtonType type) {
    static const Skins normal{"ui/common/btn_normal_n.png", "ui/common/btn_normal_p.png", "ui/common/btn_normal_d.png"};
    static const Skins blue{"ui/common/btn_normal_blue_n.png", "ui/common/btn_normal_blue_p.png",
                            "ui/common/btn_normal_d.png"};
    if (type == SCALE9_BUTTON_NORMAL) return &normal;
    if (type == SCALE9_BUTTON_BLUE) return &blue;
    return nullptr;
}

}  // namespace

Scale9Button* Scale9Button::create(const char* text, float width, const Handler& handler, Scale9ButtonType type) {
    auto* button = new Scale9Button();
    if (!button->initWithText(text, width, handler, type)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

Scale9Button* Scale9Button::create(const char* text, const Handler& handler, Scale9ButtonType type) {
    return create(text, 0, handler, type);
}

Scale9Button* Scale9Button::create(const char* text, Scale9ButtonType type) { return create(text, 0, Handler(), type); }

bool Scale9Button::initWithText(const char* text, float width, const Handler& handler, Scale9ButtonType type) {
    if (!engine::Node::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    // Saved before width is replaced below, so that 0 still tells setText to follow the text.
    textWidth = width;
    label = engine::Label::create(text ? text : "", "HelveticaNeue-Bold", 24);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setColor(kEnabledColour);
    addChild(label, 1);
    // Text 30 wide is raised to 48, and with two caps of 45 the skin becomes 138 wide; text 100
    // wide gives 190.
    if (width == 0) width = std::max(label->getContentSize().width, kMinFittedWidth);
    engine::NineSlice* skins[3] = {nullptr, nullptr, nullptr};
    if (const Skins* files = skinsOf(type)) {
        skins[0] = createFxScale9Sprite(files->normal, kSkinCap, width);
        skins[1] = createFxScale9Sprite(files->pressed, kSkinCap, width);
        skins[2] = createFxScale9Sprite(files->disabled, kSkinCap, width);
    }
    adoptImages(skins[0], skins[1], skins[2], handler);
    return true;
}

// The cast, like the two below, holds as long as nothing but nine-slices is stored as an image.
engine::NineSlice* Scale9Button::getNormalImage() const { return static_cast<engine::NineSlice*>(normalImage); }

engine::NineSlice* Scale9Button::getSelectedImage() const { return static_cast<engine::NineSlice*>(selectedImage); }

engine::NineSlice* Scale9Button::getDisabledImage() const { return static_cast<engine::NineSlice*>(disabledImage); }

void Scale9Button::setNormalImage(engine::NineSlice* image) { replaceImage(normalImage, image, 1); }

void Scale9Button::setSelectedImage(engine::NineSlice* image) { replaceImage(selectedImage, image, 2); }

void Scale9Button::setDisabledImage(engine::NineSlice* image) { replaceImage(disabledImage, image, 3); }

void Scale9Button::setText(const char* text) {
    label->setText(text ? text : "");
    // A given width wins over the text: with 200 the skins stay 290 wide whatever the text, while
    // with 0 a text 80 wide makes them 170.
    const float width = textWidth != 0 ? textWidth : label->getContentSize().width;
    for (engine::Node* skin : {normalImage, selectedImage, disabledImage}) {
        if (!skin) continue;
        auto* slice = static_cast<engine::NineSlice*>(skin);
        slice->setPreferredSize(engine::Size(width + 2 * capInset, slice->getContentSize().height));
    }
    updateImagesVisibility();
}

void Scale9Button::setTextFontSize(float size) {
    label->setFontSize(size);
    // Copied first, so that the pointer passed on does not reach into the label's own text while
    // that is being replaced. Setting the same text again resizes the skins to the new font size.
    const std::string text = label->getText();
    setText(text.c_str());
}

engine::NineSlice* Scale9Button::createFxScale9Sprite(const char* file, int cap, float width) {
    // One value serves all the skins, so making a skin with another cap also changes the width
    // setText gives the others.
    capInset = static_cast<float>(cap);
    // Loaded for its pixel size, from which the slice rectangles below are worked out.
    engine::Image* image = engine::Image::create();
    if (!image->initWithImageFile(file)) {
        engine::log("button skin missing: %s", file);
        return nullptr;
    }
    const auto w = static_cast<float>(image->getWidth()), h = static_cast<float>(image->getHeight());
    engine::NineSlice* skin =
        engine::NineSlice::create(file, engine::Rect(0, 0, w, h), engine::Rect(capInset, 0, w - 2 * capInset, h));
    if (!skin) {
        engine::log("button skin missing: %s", file);
        return nullptr;
    }
    skin->setPreferredSize(engine::Size(width + 2 * capInset, h));
    // setText reads the height back from the content size, so the image's height has to be stored
    // there.
    skin->setContentSize(engine::Size(width + 2 * capInset, h));
    return skin;
}

void Scale9Button::updateImagesVisibility() {
    ClickableNode::updateImagesVisibility();
    // The null check covers a call made before initWithText has created the label.
    if (label) label->setColor(enabled ? kEnabledColour : kDisabledColour);
}

engine::Rect Scale9Button::ownRect() const {
    const engine::Size& size = getContentSize();
    // Centred on the node's origin: a size of 138 by 60 spans -69..69 and -30..30.
    return engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height);
}

}  // namespace ui
