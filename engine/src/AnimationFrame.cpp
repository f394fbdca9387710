/*
 * Pairs a sprite frame with its length in delay units and holds a reference to that frame while it
 * is set.
 */
#include "engine/AnimationFrame.h"

#include "engine/SpriteFrame.h"

namespace engine {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits) {
    return createAutoreleased<AnimationFrame>(spriteFrame, delayUnits);
}

AnimationFrame::~AnimationFrame() {
    if (spriteFrame_) spriteFrame_->release();
}

bool AnimationFrame::init(SpriteFrame* spriteFrame, float delayUnits) {
    // Refused before anything is stored, so a failed init() leaves no reference to give back.
    if (spriteFrame == nullptr) return false;
    setSpriteFrame(spriteFrame);
    delayUnits_ = delayUnits;
    return true;
}

void AnimationFrame::setSpriteFrame(SpriteFrame* spriteFrame) {
    // Retaining before releasing keeps the frame alive when the same one is set again.
    if (spriteFrame) spriteFrame->retain();
    if (spriteFrame_) spriteFrame_->release();
    spriteFrame_ = spriteFrame;
}

// The caller owns the returned reference. The sprite frame is shared, not duplicated.
AnimationFrame* AnimationFrame::copy() const {
    auto* frame = new AnimationFrame();
    frame->init(spriteFrame_, delayUnits_);
    return frame;
}

}  // namespace engine
