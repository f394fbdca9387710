/*
 * Makes label menu items from plain text, with a font name and size shared by the whole program.
 * Both are read when the label is created, so changing them affects later items only.
 */
#include "engine/MenuItemFont.h"

#include "engine/Label.h"

namespace engine {

namespace {

std::string& defaultFontName() {
    // Built on first use, so static initialisers elsewhere can set or read it.
    static std::string name = MenuItemFont::kDefaultFontName;
    return name;
}

float& defaultFontSize() {
    static float size = MenuItemFont::kDefaultFontSize;
    return size;
}

}  // namespace

MenuItemFont* MenuItemFont::create(const std::string& text, Object* target, MenuHandler handler) {
    auto* item = new MenuItemFont();
    if (!item->initWithText(text, target, handler)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemFont::initWithText(const std::string& text, Object* target, MenuHandler handler) {
    // If no label could be made, initWithLabel fails on the null and create returns null.
    return initWithLabel(Label::create(text, fontName(), fontSize()), target, handler);
}

void MenuItemFont::setFontName(const std::string& name) { defaultFontName() = name; }

const std::string& MenuItemFont::fontName() { return defaultFontName(); }

void MenuItemFont::setFontSize(float size) { defaultFontSize() = size; }

float MenuItemFont::fontSize() { return defaultFontSize(); }

}  // namespace engine
