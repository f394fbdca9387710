#pragma once

#include "engine/MenuItemSprite.h"

namespace engine {
class Label;
}

namespace ui {

// One tab of a row: a sprite menu item with a title; disabled while selected, so the menu shows
// its disabled image (the selected frame) and ignores clicks on it.
class TabItem : public engine::MenuItemSprite {
public:
    static TabItem* create(const char* title, engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                           engine::Object* target, engine::MenuHandler selector);

    virtual bool init(const char* title, engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                      engine::Object* target, engine::MenuHandler selector);
    void setSelected(bool selected);
    engine::Label* getTitleLabel() const { return titleLabel; }

private:
    using engine::MenuItemSprite::init;

    engine::Label* titleLabel = nullptr;
};

}  // namespace ui
