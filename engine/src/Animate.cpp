/*
 * Plays an Animation on a Sprite by choosing a frame from the action's progress. init() copies the
 * frames and their start times out of the animation, and startWithTarget() resets the position and
 * may remember the sprite's current frame. update() then moves forward through the start times,
 * and stop() puts the remembered frame back. The action holds a reference to the animation and to
 * each frame. Targets that are not sprites are ignored.
 */
#include "engine/Animate.h"

#include "engine/Animation.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    ENGINE_ASSERT(animation != nullptr, "Animate: argument Animation must be non-NULL");
    return animation ? createAutoreleased<Animate>(animation) : nullptr;
}

Animate::~Animate() {
    releaseFrames();
    if (originalFrame_) originalFrame_->release();
    if (animation_) animation_->release();
}

bool Animate::init(Animation* animation) {
    if (animation == nullptr) return false;
    animation->retain();
    animation_ = animation;
    loops_ = animation->getLoops();
    setDuration(animation->getDuration() * static_cast<float>(loops_));
    // Frame starts as fractions of one loop, fixed now: later changes to the shared animation
    // do not change this action.
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (Object* o : *animation->getFrames()) {
        auto* frame = static_cast<AnimationFrame*>(o);
        // Delay units 1, 2, 1 total 4 and give starts of 0, 0.25 and 0.75. With a total of 0 every
        // start is 0.
        splitTimes_.push_back(total > 0 ? units / total : 0);
        frame->getSpriteFrame()->retain();
        frames_.push_back(frame->getSpriteFrame());
        units += frame->getDelayUnits();
    }
    return true;
}

void Animate::releaseFrames() {
    for (SpriteFrame* frame : frames_) frame->release();
    frames_.clear();
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    nextFrame_ = 0;
    executedLoops_ = 0;
    // A restart drops the frame remembered by the previous run before taking a new one.
    if (originalFrame_) originalFrame_->release();
    originalFrame_ = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getFrame();
        if (originalFrame_) originalFrame_->retain();
    }
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (sprite == nullptr || frames_.empty()) return;
    // Progress within the current loop; at t = 1 the last frame of the last loop shows.
    float loopProgress = t * static_cast<float>(loops_);
    int loop = static_cast<int>(loopProgress);
    if (t >= 1.0f) {
        sprite->setFrame(frames_.back());
        nextFrame_ = static_cast<int>(frames_.size());
        return;
    }
    // A new loop searches from the first frame again, even if a long step skipped whole loops.
    if (loop > executedLoops_) {
        nextFrame_ = 0;
        executedLoops_ = loop;
    }
    // With 2 loops, t = 0.6 gives a loopProgress of 1.2: loop 1, 0.2 of the way through.
    float within = loopProgress - static_cast<float>(loop);
    int shown = -1;
    // Passes over every frame that has fallen due and shows only the latest. If none is newly due,
    // shown stays -1 and the sprite keeps its frame.
    while (nextFrame_ < static_cast<int>(frames_.size()) && splitTimes_[nextFrame_] <= within) {
        shown = nextFrame_++;
    }
    if (shown >= 0) sprite->setFrame(frames_[shown]);
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    // Must come before the base stop(), which clears the target.
    if (sprite && originalFrame_) sprite->setFrame(originalFrame_);
    IntervalAction::stop();
}

Animate* Animate::copy() const {
    // Copies the animation as it is now, so changes made to it since init() reach the copy though
    // not this action.
    Animation* animation = animation_->copy();
    auto* action = new Animate();
    action->init(animation);
    // init() took its own reference, so this gives up the one from copy().
    animation->release();
    return action;
}

}  // namespace engine
