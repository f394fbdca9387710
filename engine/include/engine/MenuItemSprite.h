/*
 * Declares a menu item that keeps a separate node for each look and overrides the state and tint
 * calls of its bases, so a change to the item can reach those nodes.
 */
#pragma once

#include "engine/MenuItem.h"

namespace engine {

// A menu item showing one of three images: disabled, selected or normal (in that order of preference).
class MenuItemSprite : public MenuItem {
public:
    enum class Look { Normal, Selected, Disabled };

    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, T* target,
                                  void (T::*handler)(Object*)) {
        // After the casts both overloads match exactly with T as Object, and C++ then prefers the
        // non-template one, so this call does not recurse. A target whose class does not derive
        // from Object fails to compile here.
        return create(normal, selected, disabled, static_cast<Object*>(target), static_cast<MenuHandler>(handler));
    }
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Object* target = nullptr, MenuHandler handler = nullptr);
    ~MenuItemSprite() override;
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Object* target, MenuHandler handler);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    // Which image shows now.
    Look shownLook() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(const Rgb& colour) override;
    void setOpacity(unsigned char opacity) override;

private:
    // Takes the slot by reference so that it can reassign the member pointer itself.
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr;
    // Hides the base's private flag of the same name; isSelected() still reads that flag, not this
    // pointer.
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
