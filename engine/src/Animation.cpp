/*
 * Holds an ordered list of timed frames with a delay per unit, a loop count and a restore flag.
 * frames_ is never null: the constructor makes an empty list and setFrames() replaces it with a
 * new one. Factory results are autoreleased, while copy() hands its caller a reference.
 */
#include "engine/Animation.h"

#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animation::Animation() : frames_(new Array()) {}

Animation::~Animation() { frames_->release(); }

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithFrames(Array* spriteFrames, float delayPerUnit, int loops) {
    Animation* animation = create();
    if (spriteFrames) {
        // The cast is unchecked, so the array must hold SpriteFrame objects.
        for (Object* o : *spriteFrames) animation->addSpriteFrame(static_cast<SpriteFrame*>(o));
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation* Animation::create(Array* animationFrames, float delayPerUnit, int loops) {
    Animation* animation = create();
    animation->setFrames(animationFrames);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Each frame added this way lasts one delay unit.
    if (frame) frames_->add(AnimationFrame::create(frame, 1));
}

void Animation::setFrames(Array* animationFrames) {
    // Takes a new list, so later additions to the caller's array have no effect here, but the
    // frame objects are shared. Null gives an empty list.
    Array* frames = animationFrames ? Array::createWithArray(animationFrames) : Array::create();
    // The new list is autoreleased and needs this reference to outlive the pool.
    frames->retain();
    frames_->release();
    frames_ = frames;
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (Object* o : *frames_) units += static_cast<AnimationFrame*>(o)->getDelayUnits();
    return units;
}

Animation* Animation::copy() const {
    auto* animation = new Animation();
    for (Object* o : *frames_) {
        // The timing objects are duplicated, while the sprite frames they point to stay shared.
        AnimationFrame* frame = static_cast<AnimationFrame*>(o)->copy();
        animation->frames_->add(frame);
        // The list has its own reference, so the one from copy() is given up.
        frame->release();
    }
    animation->delayPerUnit_ = delayPerUnit_;
    animation->loops_ = loops_;
    animation->restore_ = restore_;
    return animation;
}

}  // namespace engine
