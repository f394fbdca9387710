/*
 * Declares the purchase window: init creates the labels and buttons, and onRefresh later rewrites
 * them from the shared rivalry data, so init has to succeed first.
 */
#pragma once

#include "shared/AutoObserver.h"
#include "ui/BaseWindow.h"

namespace engine {
class Label;
}

namespace ui {
class Button;
}

namespace ui::activeext {

// Buys the rivalry's life and attack bonuses for diamonds, ten levels in all.
class InspireTip : public BaseWindow {
public:
    // Compared with the sum of life and attack levels, so ten of one kind leave none for the
    // other.
    static constexpr unsigned kMaxLevels = 10;
    // Diamonds the player must hold for a click to send a request.
    static constexpr unsigned kInspirePrice = 100;

    static InspireTip* open();
    static InspireTip* create();
    bool init() override;
    void onEnter() override;

    void onRefresh();
    void onMenuClick(engine::Object* sender);

    engine::Label* getLifeLabel() const { return lifeLabel; }
    engine::Label* getAttackLabel() const { return attackLabel; }
    engine::Label* getFreeLabel() const { return freeLabel; }
    Button* getLifeButton() const { return lifeButton; }
    Button* getAttackButton() const { return attackButton; }

private:
    // Adds two labels at x and x + 55 and returns the second, the percentage.
    engine::Label* addCaption(const char* key, float x);
    Button* addInspireButton(const char* normal, const char* pressed, float x);
    void greyOut(Button* button, const char* normal);

    engine::Label* lifeLabel = nullptr;
    engine::Label* attackLabel = nullptr;
    engine::Label* freeLabel = nullptr;
    engine::Label* effectLabel = nullptr;
    Button* lifeButton = nullptr;
    Button* attackButton = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::activeext
