#pragma once

#include "engine/Layer.h"

namespace ui {
class Button;
}

namespace ui::upgrade {

class LevelUpMessage;

// The level-up notice: the portrait slides in, the new level and the profession's gains pop,
// and its one button ends the message.
class LevelUpWindow : public engine::Layer {
public:
    static constexpr int kTag = 5203344;

    static LevelUpWindow* open(LevelUpMessage* message);
    ~LevelUpWindow() override;

    bool initWithMessage(LevelUpMessage* message);
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onExit() override;
    void onMenuClick(engine::Object* sender);

    Button* getButton() const { return button; }
    LevelUpMessage* getMessage() const { return message; }

private:
    void addPortrait();
    void addLevel();
    void addGains();
    // Finishes the message and lets the tutorial go unless this level's gift follows.
    void endMessage();

    LevelUpMessage* message = nullptr;
    Button* button = nullptr;
    bool ended = false;
};

}  // namespace ui::upgrade
