#pragma once

#include "engine/Object.h"

namespace engine {

class Array;
class SpriteFrame;

// A list of animation frames with seconds per delay unit, loops per play and a restore flag.
class Animation : public Object {
public:
    static Animation* create();
    // One delay unit per sprite frame (an array of SpriteFrame).
    static Animation* createWithFrames(Array* spriteFrames, float delayPerUnit, int loops = 1);
    // From an array of AnimationFrame.
    static Animation* create(Array* animationFrames, float delayPerUnit, int loops = 1);
    ~Animation() override;

    bool init() { return true; }

    void addSpriteFrame(SpriteFrame* frame);
    Array* getFrames() const { return frames_; }
    void setFrames(Array* animationFrames);

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    float getTotalDelayUnits() const;
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

    // Values below 1 count as 1.
    void setLoops(int loops) { loops_ = loops < 1 ? 1 : loops; }
    int getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }

    // Same settings, copies of the animation frames (the sprite frames are shared).
    Animation* copy() const override;

    Animation();

private:
    Array* frames_ = nullptr;
    float delayPerUnit_ = 0;
    int loops_ = 1;
    bool restore_ = false;
};

}  // namespace engine
