/*
 * Declares the modal revive box and its contract. Callers use one of the static confirm functions,
 * with plain text or a ready node, and receive a UIRebornBoxState through the callback once a
 * button is pressed. The frame and button pointers refer to nodes in the box's own tree, so they
 * must not be used after the box is gone.
 */
#pragma once

#include "engine/Layer.h"
#include "scene/map/UIRebornBoxState.h"
#include "shared/function.h"

namespace engine {
class MenuItemImage;
class NineSlice;
}  // namespace engine

namespace ui {
class Button;
}

namespace scene::map {

// The modal question on a maze floor after the own player died: revive, or give up.
class UIRebornBox : public engine::Layer {
public:
    using Callback = shared::function<void(UIRebornBoxState)>;
    static constexpr int kTouchPriority = -128;
    static constexpr float kMinFrameWidth = 520;

    static void confirm(const char* text, const Callback& callback, bool dim);
    static void confirm(engine::Node* content, const Callback& callback, bool dim);
    static engine::Node* createLabel(const char* text);

    bool initWithType(engine::Node* content, const Callback& callback, bool dim);
    void show();
    void onMenuItemClick(engine::Object* sender);
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::NineSlice* getFrame() const { return frame; }
    ui::Button* getCloseButton() const { return closeButton; }
    engine::MenuItemImage* getRebornItem() const { return rebornItem; }
    engine::MenuItemImage* getCancelItem() const { return cancelItem; }
    float getFrameScale() const { return frameScale; }

private:
    void pop(int times);

    // Resting scale of the frame, recorded before the first pop and restored by onTouchBegan.
    float frameScale = 0;
    engine::NineSlice* frame = nullptr;
    ui::Button* closeButton = nullptr;
    engine::MenuItemImage* rebornItem = nullptr;
    engine::MenuItemImage* cancelItem = nullptr;
    // Emptied by onMenuItemClick before it is called, so one box answers at most once.
    Callback callback;
};

}  // namespace scene::map
