#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "shared/Event.h"
#include "ui/WindowsType.h"

namespace engine {
class Sprite;
}

namespace ui {

class Button;

// The base of every modal window: a full-screen layer that dims the screen, shows a background
// centred on it, swallows every touch at -128, may carry a close button, and reports its opening
// and its death to the monitor with its kind.
class BaseWindow : public engine::Layer {
public:
    static constexpr int kTag = 5203344;
    static constexpr int kTouchPriority = -128;

    ~BaseWindow() override;

    // Spreads the layer over the screen under the window tag, taking every touch, with the dimming
    // mask added; the mask is returned.
    static engine::Sprite* coverScreen(engine::Layer* layer);

    shared::Event<void()> closeEvent;
    // Set by the guild facility windows while open; the guild registry clears it before closing.
    std::uint8_t returnToGuild = 0;

    bool init() override;
    // False, with a log line, when the image does not load.
    virtual bool initWithBackground(const char* file, bool closeButton, float insetX, float insetY);
    // Runs this class's own init, adds the background, takes its size and reports the opening.
    virtual bool initWithBackground(engine::Sprite* background, bool closeButton, float insetX, float insetY);
    // A tap anywhere the window claims: released within 40 points of the press on both axes.
    virtual void onWindowClick(engine::Touch* touch);
    virtual void closeWindow(bool playSound);
    // False keeps unused textures cached when the window closes.
    virtual bool isRemoveUnusedTextures();
    virtual void onMenuCloseClick(engine::Object* sender);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    WindowsType getWindowsType() const { return windowsType; }
    engine::Sprite* getBackground() const { return background; }
    Button* getCloseButton() const { return closeButton; }
    engine::Sprite* getMask() const { return mask; }

protected:
    WindowsType windowsType = WINDOW_NONE;
    bool hasCloseButton = false;
    float closeInsetX = 0;
    float closeInsetY = 0;
    Button* closeButton = nullptr;
    engine::Sprite* mask = nullptr;
    engine::Sprite* background = nullptr;
};

}  // namespace ui
