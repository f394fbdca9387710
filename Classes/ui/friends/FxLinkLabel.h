#pragma once

#include <string>

#include "engine/MenuItemFont.h"

namespace ui::friends {

// The item link of a chat line: a text menu item underlined in its own colour.
class FxLinkLabel : public engine::MenuItemFont {
public:
    static constexpr const char* kFontName = "HelveticaNeue";
    static constexpr float kFontSize = 20;
    static constexpr float kUnderline = 2;

    // Sets the default font of text menu items for good (later items keep it), then makes the item.
    static FxLinkLabel* create(const std::string& text, engine::Object* target, engine::MenuHandler handler);
    void draw() override;
};

}  // namespace ui::friends
