#pragma once

#include "engine/Object.h"

namespace engine {

class SpriteFrame;

// One step of a frame animation: a shared sprite frame shown for some delay units.
class AnimationFrame : public Object {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits);
    ~AnimationFrame() override;

    bool init(SpriteFrame* spriteFrame, float delayUnits);

    SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
    void setSpriteFrame(SpriteFrame* spriteFrame);
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }

    AnimationFrame* copy() const override;

private:
    SpriteFrame* spriteFrame_ = nullptr;
    float delayUnits_ = 1;
};

}  // namespace engine
