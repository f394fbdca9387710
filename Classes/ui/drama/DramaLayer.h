#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"
#include "shared/function.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace entities {
struct DramaTpl;
}

namespace ui::drama {

// The letterboxed story dialogue: plays one drama of the drama table line by line, a tap per
// line, for scripts and for the forced tutorial. One instance for the process.
class DramaLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kZOrder = 4000;

    static DramaLayer* sharedDramaLayer();
    // Releases the singleton at the application's teardown.
    static void destroyInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Called with the index of the line just read on each tap, and with -1 once the drama has
    // gone. Every play clears it; the caller sets it after starting a drama.
    shared::function<void(signed char)> lineCallback;

    void playStory(unsigned short id);
    // Plays the drama of the forced tutorial's step; false for a step without one or when the
    // drama cannot play, so that the step goes on without it.
    bool checkAndPlayDrama();
    void pause();
    void resume();

    bool isDialogueActive() const { return dialogueActive; }
    bool isFromScript() const { return fromScript; }
    bool isPaused() const { return paused; }
    signed char getLineIndex() const { return lineIndex; }
    unsigned short getDramaId() const { return dramaId; }
    engine::Sprite* getTopBar() const { return topBar; }
    engine::Sprite* getBottomBar() const { return bottomBar; }
    engine::Sprite* getPortrait() const { return portrait; }
    engine::Sprite* getHand() const { return hand; }
    engine::Sprite* getNamePlate() const { return namePlate; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getTextLabel() const { return textLabel; }
    const std::string& getIconName() const { return iconName; }

    // The portrait's path without extension, "" when it has none (an unknown profession for the
    // player's own picture, or an icon name that is not a plain relative name).
    static std::string iconPath(const std::string& icon);

private:
    // False when the layer cannot play.
    bool play();
    void addToRunningScene();
    void reset();
    void startDialog(float dt);
    void nextDialog();
    void showPortrait(const std::string& icon);
    void placePortrait(std::uint8_t direction, bool reverse);
    void end();
    void desdroy(float dt);
    void callLine(signed char index);
    void startBlinking();
    void setMenuVisible(bool visible);

    const entities::DramaTpl* drama = nullptr;
    engine::Sprite* topBar = nullptr;
    engine::Sprite* bottomBar = nullptr;
    engine::Sprite* portrait = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Label* continueLabel = nullptr;
    engine::Sprite* namePlate = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* textLabel = nullptr;
    std::string iconName;
    signed char lineIndex = -1;
    unsigned short dramaId = 0;
    std::uint8_t lastDirection = 255;
    bool dialogueActive = false;
    bool fromScript = false;
    // False when the bars' art is missing: then nothing plays.
    bool ready = false;
    bool continueBlinking = false;
    bool paused = false;
    // Counts plays, so that a callback that starts a new drama keeps that drama's callback.
    unsigned playCount = 0;
};

}  // namespace ui::drama
