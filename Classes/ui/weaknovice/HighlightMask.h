#pragma once

#include "engine/Sprite.h"
#include "engine/TouchHandler.h"
#include "engine/Types.h"
#include "shared/Event.h"

namespace engine {
class ColorLayer;
class RenderTexture;
}  // namespace engine

namespace ui::weaknovice {

// A guide's dimmed screen with one clear rectangle over the control to press; only touches in
// the rectangle reach the game. Built once: a guide makes a new mask for every step.
class HighlightMask : public engine::Sprite, public engine::TouchHandler {
public:
    static constexpr int DefaultTouchPriority = -128;

    static HighlightMask* create();
    using engine::Sprite::init;
    ~HighlightMask() override;
    bool init() override;

    // The rectangle's lower-left corner is at in world coordinates; a zero side leaves the whole
    // screen dark and every touch swallowed. Corners adds the four marks.
    void onSetSpriteAndPosition(float width, float height, const engine::Point& at, bool corners);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Fired by every touch that begins: true inside the rectangle.
    shared::Event<void(bool)> touchEvent;
    // Set before the mask enters the scene.
    int touchPriority = DefaultTouchPriority;

    engine::ColorLayer* getClearRect() const { return clearRect; }
    engine::RenderTexture* getDarkLayer() const { return darkLayer; }

private:
    void addCorner(const engine::Point& at, bool flipX, bool flipY);

    engine::ColorLayer* clearRect = nullptr;
    engine::RenderTexture* darkLayer = nullptr;
    float rectWidth = 0;
    float rectHeight = 0;
};

}  // namespace ui::weaknovice
