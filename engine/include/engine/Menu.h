#pragma once

#include "engine/Layer.h"

namespace engine {

class Array;
class MenuItem;

// A window-sized layer at the window centre holding menu items; it takes touches at the windows'
// priority and swallows what it claims.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    static constexpr float kDefaultPadding = 5;

    // Items end with a null pointer.
    static Menu* create(MenuItem* item, ...);
    static Menu* create();
    static Menu* createWithArray(Array* items);
    static Menu* createWithItem(MenuItem* item);
    ~Menu() override;
    bool init() override;

    void alignHorizontally(float padding = kDefaultPadding);
    void alignVertically(float padding = kDefaultPadding);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item a tracked touch has selected, if any.
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool onTouchBegan(Touch* touch, TouchEvent* event) override;
    void onTouchMoved(Touch* touch, TouchEvent* event) override;
    void onTouchEnded(Touch* touch, TouchEvent* event) override;
    void onTouchCancelled(Touch* touch, TouchEvent* event) override;
    void registerTouchHandler() override;
    void onExit() override;

private:
    MenuItem* itemForTouch(Touch* touch) const;
    void select(MenuItem* item);
    void stopTracking();
    bool isShownUpTheChain() const;

    bool enabled_ = true;
    int trackedTouch_ = -1;
    MenuItem* selectedItem_ = nullptr;  // retained while tracked
};

}  // namespace engine
