#pragma once

#include <vector>

#include "engine/Action.h"
#include "shared/Event.h"

namespace engine {
class Animation;
class SpriteFrame;
}  // namespace engine

namespace scene::game {

// The battle's frame animation: plays like the engine's, and tells each frame shown and the end,
// which motions and effects hang their timed commands on.
class Animate : public engine::IntervalAction {
public:
    // Autoreleased; null for a null animation.
    static Animate* create(engine::Animation* animation);
    ~Animate() override;

    bool initWithAnimation(engine::Animation* animation);
    virtual engine::Animation* getAnimation() const { return animation_; }
    virtual void setAnimation(engine::Animation* animation);

    Animate* copy() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    shared::Event<void(int)> frameEvent;
    // Each handler runs once, even when the action repeats.
    shared::Event<void()> endEvent;

private:
    engine::Animation* animation_ = nullptr;
    std::vector<float> splitTimes_;
    int nextFrame_ = 0;
    int executedLoops_ = 0;
    engine::SpriteFrame* originalFrame_ = nullptr;
};

}  // namespace scene::game
