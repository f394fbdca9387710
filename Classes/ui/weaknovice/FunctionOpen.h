#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "engine/Types.h"
#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "ui/weaknovice/FunctionOpenType.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace scene::main {
class MainMenuLayer;
}

namespace ui::weaknovice {

class WeakNoviceBase;

// The new-function card: the screen dims, the feature's icon and text show, and at the player's tap
// the icon flies to the feature's main-menu button, which then appears. The popup queue waits
// meanwhile.
class FunctionOpen : public engine::Layer {
public:
    static constexpr int TouchPriority = -128;
    // The card is built on this frame; taps count only after it.
    static constexpr int BuildFrame = 10;
    static constexpr int SparkleEvery = 5;

    static FunctionOpen* create(FunctionOpenType kind);
    using engine::Layer::init;
    virtual bool init(FunctionOpenType kind);

    // Adds the card to the menu (kind 9: the caller has added it and passes null). A card whose
    // flag is already set fires its finish event at once and shows nothing.
    void show(scene::main::MainMenuLayer* menu);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void play();
    void onMoveEnd();
    void end();

    FunctionOpenType getKind() const { return kind; }
    bool isPlaying() const { return playing; }
    bool hasArrived() const { return arrived; }
    int getFrames() const { return frames; }
    engine::Sprite* getIcon() const { return icon; }
    // The main-menu button the icon flies to while it lives; null for kind 9.
    engine::Node* getTargetButton() const;

    // Fired once when the card has ended.
    shared::Event<void()> finishEvent;
    // Where the icon flies, in world coordinates; a caller may set it.
    engine::Point targetPoint;

private:
    void initUi();
    void placeFrames(const engine::Size& window);
    void setIcon(const char* frame, const char* textKey);
    void turnIntoSoul();
    void aimAtButton();
    void addSparkle();
    void revealButton();
    bool startGuide();
    void onFinishCallback();
    static void pauseQueue(bool paused);

    FunctionOpenType kind = FUNCTION_OPEN_WORKSHOP;
    bool playing = false;
    bool arrived = false;
    // Set while this card holds the popup queue.
    bool pausing = false;
    int frames = 0;
    std::uint32_t menuId = 0;
    std::uint32_t buttonId = 0;
    engine::Sprite* background = nullptr;
    engine::Sprite* innerBackground = nullptr;
    engine::Sprite* iconFrame = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Label* text = nullptr;
    // The guide the card goes on with, retained while it runs.
    WeakNoviceBase* guide = nullptr;
    shared::AutoObserver observer;
};

}  // namespace ui::weaknovice
