#pragma once

#include <vector>

#include "engine/Action.h"

namespace engine {

class Animation;
class SpriteFrame;

// Shows an animation's frames on a sprite; duration and frame times are taken at creation.
class Animate : public IntervalAction {
public:
    // A null animation logs an assertion and gives null.
    static Animate* create(Animation* animation);
    ~Animate() override;

    bool init(Animation* animation);

    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animate* copy() const override;

private:
    void releaseFrames();

    Animation* animation_ = nullptr;
    // Start of each frame as a fraction of one loop, and the frames themselves, as at creation.
    std::vector<float> splitTimes_;
    std::vector<SpriteFrame*> frames_;
    int loops_ = 1;
    int nextFrame_ = 0;
    int executedLoops_ = 0;
    SpriteFrame* originalFrame_ = nullptr;
};

}  // namespace engine
