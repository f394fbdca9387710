/*
 * Declares a layer that offers the account choice on two buttons and reports it as a single bool
 * through selectionEvent, so whoever shows the layer needs no knowledge of the buttons.
 */
#pragma once

#include "engine/Layer.h"
#include "shared/Event.h"

namespace ui {
class Button;
}

namespace scene::welcome {

// The first run's choice of account: Facebook or the publisher's own platform.
class AccountSelectLayer : public engine::Layer {
public:
    static AccountSelectLayer* create();
    bool init() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onMenuHandler(engine::Object* sender);

    // True: Facebook.
    shared::Event<void(bool)> selectionEvent;

    ui::Button* getFacebookButton() const { return facebookButton; }
    ui::Button* getStartNowButton() const { return startNowButton; }

private:
    ui::Button* addChoice(const char* backing, const char* normal, const char* pressed, const std::string& text, float y);

    // Both pointers start null and the getters return them unchecked, so a caller must allow for
    // null.
    ui::Button* facebookButton = nullptr;
    ui::Button* startNowButton = nullptr;
};

}  // namespace scene::welcome
