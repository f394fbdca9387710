#pragma once

#include <string>

#include "engine/MenuItemLabel.h"

namespace engine {

// A text menu item in the process-wide default font; changing the default lasts for every later item.
class MenuItemFont : public MenuItemLabel {
public:
    static constexpr const char* kDefaultFontName = "HelveticaNeue";
    static constexpr float kDefaultFontSize = 32;

    template <class T>
    static MenuItemFont* create(const std::string& text, T* target, void (T::*handler)(Object*)) {
        return create(text, static_cast<Object*>(target), static_cast<MenuHandler>(handler));
    }
    static MenuItemFont* create(const std::string& text, Object* target = nullptr, MenuHandler handler = nullptr);
    bool initWithText(const std::string& text, Object* target, MenuHandler handler);

    static void setFontName(const std::string& name);
    static const std::string& fontName();
    static void setFontSize(float size);
    static float fontSize();
};

}  // namespace engine
