/*
 * Plays an animation as an interval action whose duration covers all loops. Initialising turns the
 * frame delays into start times between 0 and 1 within one loop, and update() shows every frame
 * whose start time has been reached. Frame handlers run right after their frame is set, and end
 * handlers once the action reaches 1. The animation and the sprite's original frame are held by
 * reference until replaced or until destruction.
 */
#include "scene/game/Animate.h"

#include "engine/Animation.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace scene::game {

Animate* Animate::create(engine::Animation* animation) {
    if (animation == nullptr) {
        ENGINE_ASSERT(false, "Animate: argument Animation must be non-NULL");
        return nullptr;
    }
    auto* action = new Animate();
    action->initWithAnimation(animation);
    return engine::autoreleased(action);
}

Animate::~Animate() {
    if (originalFrame_) originalFrame_->release();
    if (animation_) animation_->release();
}

bool Animate::initWithAnimation(engine::Animation* animation) {
    if (animation == nullptr) return false;
    const float loop = animation->getDuration();
    setDuration(loop * static_cast<float>(animation->getLoops()));
    nextFrame_ = 0;
    executedLoops_ = 0;
    setAnimation(animation);
    splitTimes_.clear();
    // Each start time is the delay units before the frame divided by the total: delays of 1, 1 and
    // 2 give 0, 0.25 and 0.5. With a total of 0 all frames start at 0.
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (engine::Object* o : *animation->getFrames()) {
        auto* frame = dynamic_cast<engine::AnimationFrame*>(o);
        if (frame == nullptr) {
            engine::log("element type is wrong!");
            continue;
        }
        splitTimes_.push_back(total > 0 ? units / total : 0);
        units += frame->getDelayUnits();
    }
    return true;
}

void Animate::setAnimation(engine::Animation* animation) {
    if (animation == animation_) return;
    // Retaining the new animation before releasing the old one keeps it alive even if the old one
    // held its last reference.
    if (animation) animation->retain();
    if (animation_) animation_->release();
    animation_ = animation;
}

Animate* Animate::copy() const {
    engine::Animation* animation = animation_->copy();
    auto* action = new Animate();
    action->initWithAnimation(animation);
    // The action holds its own reference by now, so the one from copy() is given back. The
    // returned action is not autoreleased; the caller owns it.
    animation->release();
    return action;
}

void Animate::startWithTarget(engine::Node* target) {
    engine::IntervalAction::startWithTarget(target);
    if (originalFrame_) originalFrame_->release();
    originalFrame_ = nullptr;
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    if (sprite && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->getFrame();
        if (originalFrame_) originalFrame_->retain();
    }
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::update(float t) {
    const int loops = animation_->getLoops();
    if (t < 1.0f) {
        // Maps overall progress to progress within the loop: with 2 loops, t = 0.6 becomes 1.2, so
        // loop 1 begins again at frame 0 with t = 0.2. At t = 1 this is skipped, so the remaining
        // frames are all due.
        const float progress = t * static_cast<float>(loops);
        const int loop = static_cast<int>(progress);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            ++executedLoops_;
        }
        t = progress - static_cast<float>(loop);
    }
    engine::Array* frames = animation_->getFrames();
    auto* sprite = dynamic_cast<engine::Sprite*>(getTarget());
    // A long tick can pass several start times; each frame is then still set and reported in
    // order.
    while (nextFrame_ < static_cast<int>(splitTimes_.size()) && splitTimes_[nextFrame_] <= t) {
        auto* frame = dynamic_cast<engine::AnimationFrame*>(frames->at(static_cast<size_t>(nextFrame_)));
        if (sprite && frame) sprite->setFrame(frame->getSpriteFrame());
        const int shown = nextFrame_++;
        frameEvent.trigger(shown);
    }
    if (t >= 1.0f) {
        endEvent.trigger();
        endEvent.markAllRemoved();
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<engine::Sprite*>(getTarget());
    if (animation_->getRestoreOriginalFrame() && sprite && originalFrame_) sprite->setFrame(originalFrame_);
    engine::IntervalAction::stop();
}

}  // namespace scene::game
