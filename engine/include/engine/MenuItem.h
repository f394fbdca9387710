#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {

// The member function a menu item calls when activated; it receives the item.
using MenuHandler = void (Object::*)(Object* sender);

// A touchable entry of a menu. The target is not retained (as with call actions).
class MenuItem : public RgbaNode {
public:
    template <class T>
    static MenuItem* create(T* target, void (T::*handler)(Object*)) {
        return create(static_cast<Object*>(target), static_cast<MenuHandler>(handler));
    }
    static MenuItem* create(Object* target, MenuHandler handler);
    static MenuItem* create();
    bool init() override;

    template <class T>
    void setCallback(T* target, void (T::*handler)(Object*)) {
        setCallback(static_cast<Object*>(target), static_cast<MenuHandler>(handler));
    }
    void setCallback(Object* target, MenuHandler handler);

    virtual void selected();
    virtual void unselected();
    // Calls the handler when enabled.
    virtual void activate();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // The item's rectangle in its parent's space, from its position, anchor and content size.
    Rect rect() const;

private:
    Object* target_ = nullptr;
    MenuHandler handler_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
