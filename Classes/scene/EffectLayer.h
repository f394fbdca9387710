#pragma once

#include "engine/Layer.h"

namespace engine {
class Animation;
class Sprite;
}  // namespace engine

namespace scene {

// A transparent layer over the main city that plays a spark where the player taps, leaving the
// touch to the screens below.
class EffectLayer : public engine::Layer {
public:
    static constexpr int kZOrder = 5000;
    static constexpr int kTouchPriority = -129;
    // A drag moved further than this on both axes is no tap.
    static constexpr float kTapTolerance = 16;

    static EffectLayer* create();
    static EffectLayer* createToContainer(engine::Node* container);
    ~EffectLayer() override;

    bool init() override;
    void registerTouchHandler() override;
    bool onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Sprite* getEffectSprite() const { return effectSprite; }

private:
    engine::Sprite* effectSprite = nullptr;
    engine::Animation* animation = nullptr;
};

}  // namespace scene
