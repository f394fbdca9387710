#pragma once

#include <array>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

namespace scene::map {

// "Walking by itself": shown during automatic walking; a touch anywhere switches it off.
class AutoMoveEffect : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    static AutoMoveEffect* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Takes itself off its parent and onto the running scene.
    void show();
    void playEffect();
    void stopEffect();
    void callback1();
    void callback2();
    void callback3();
    void callback4();

    bool isPlaying() const { return playing; }
    engine::Sprite* getBanner() const { return banner; }
    engine::Sprite* getDot(size_t index) const { return dots[index]; }

private:
    void showDots(size_t count);

    bool playing = false;
    engine::Sprite* banner = nullptr;
    std::array<engine::Sprite*, 3> dots{};
};

}  // namespace scene::map
