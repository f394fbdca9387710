#pragma once

#include "engine/MenuItem.h"

namespace engine {

// A menu item around a label (or any node); it does not zoom when selected.
class MenuItemLabel : public MenuItem {
public:
    template <class T>
    static MenuItemLabel* create(Node* label, T* target, void (T::*handler)(Object*)) {
        return create(label, static_cast<Object*>(target), static_cast<MenuHandler>(handler));
    }
    static MenuItemLabel* create(Node* label, Object* target = nullptr, MenuHandler handler = nullptr);
    ~MenuItemLabel() override;
    bool initWithLabel(Node* label, Object* target, MenuHandler handler);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }

    void setColor(const Rgb& colour) override;
    void setOpacity(unsigned char opacity) override;

private:
    Node* label_ = nullptr;
};

}  // namespace engine
