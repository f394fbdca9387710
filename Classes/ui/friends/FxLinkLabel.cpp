/*
 * Makes a text menu item and, at each draw, adds a bar along its bottom edge as wide as the text,
 * in the item's current colour and opacity. The shared font is set before initWithText, which
 * builds the text with it.
 */
#include "ui/friends/FxLinkLabel.h"

#include "engine/BlendFunc.h"
#include "engine/Painter.h"

namespace ui::friends {

FxLinkLabel* FxLinkLabel::create(const std::string& text, engine::Object* target, engine::MenuHandler handler) {
    engine::MenuItemFont::setFontName(kFontName);
    engine::MenuItemFont::setFontSize(kFontSize);
    auto* item = new FxLinkLabel();
    if (!item->initWithText(text, target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

void FxLinkLabel::draw() {
    engine::MenuItemFont::draw();
    engine::Painter::fillRect(this, engine::Rect(0, 0, getContentSize().width, kUnderline),
                              engine::Rgba(getColor(), getOpacity()), engine::BlendFunc::solid());
}

}  // namespace ui::friends
