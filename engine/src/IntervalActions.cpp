/*
 * Changes a node over time: simple actions set a property from a start value and a progress t, and
 * composites run other actions in order, together or in loops. startWithTarget captures the start
 * values, so an action can run again from wherever the node is then. Composites hold their
 * children in InnerAction, which tracks state and feeds each child the time it has not yet seen.
 * make and copy return an owned reference, create and reverse an autoreleased one. Speed and
 * Follow replace step instead of working from t.
 */
#include "engine/IntervalActions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tintable.h"

namespace engine {

namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr double kTolerance = IntervalAction::kTimeTolerance;

// Clamping comes first because converting an out-of-range float to uint8_t is undefined. Fractions
// are cut off: 127.5 becomes 127.
uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

// Opacity and colour live on RGBA nodes and on colour layers.
Tintable* tintableOf(Node* node, const char* action) {
    auto* tintable = dynamic_cast<Tintable*>(node);
    if (!tintable) engine::log("%s: the target has no colour or opacity", action);
    return tintable;
}

// Without a Tintable target the output stays as it was and false is returned. The message is
// logged here, at the start of an action; writeOpacity stays silent because it runs on every
// update.
bool readOpacity(Node* node, float& opacity) {
    Tintable* tintable = tintableOf(node, "fade");
    if (tintable) opacity = tintable->getOpacity();
    return tintable != nullptr;
}

void writeOpacity(Node* node, float opacity) {
    if (auto* tintable = dynamic_cast<Tintable*>(node)) tintable->setOpacity(channel(opacity));
}

bool readColour(Node* node, Rgb& colour) {
    Tintable* tintable = tintableOf(node, "tint");
    if (tintable) colour = tintable->getColor();
    return tintable != nullptr;
}

void writeColour(Node* node, const Rgb& colour) {
    if (auto* tintable = dynamic_cast<Tintable*>(node)) tintable->setColor(colour);
}

template <class T>
T* withDuration(T* action, float duration) {
    action->setDuration(duration);
    return action;
}

// Null entries are skipped because copiesOf passes its list here when some of the copies failed.
void releaseAll(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions)
        if (action) action->release();
}

// Owned copies of every action, or an empty list when one cannot be copied.
std::vector<FiniteTimeAction*> copiesOf(const std::vector<InnerAction>& actions) {
    // Every copy is attempted before the check for null, so a failure has to release all that
    // succeeded.
    std::vector<FiniteTimeAction*> copies;
    for (const InnerAction& inner : actions) copies.push_back(inner.action()->copy());
    if (std::find(copies.begin(), copies.end(), nullptr) == copies.end()) return copies;
    releaseAll(copies);
    return {};
}

// Autoreleased reverses, or an empty list when one has none.
std::vector<FiniteTimeAction*> reversesOf(const std::vector<InnerAction>& actions) {
    std::vector<FiniteTimeAction*> reverses;
    for (const InnerAction& inner : actions) {
        FiniteTimeAction* reverse = inner.action()->reverse();
        if (!reverse) return {};
        reverses.push_back(reverse);
    }
    return reverses;
}

// Rejecting an empty list lets Sequence use actions_.front() unchecked, and rejecting null lets
// InnerAction retain without a test.
bool validList(const std::vector<FiniteTimeAction*>& actions, const char* kind) {
    if (!actions.empty() && std::find(actions.begin(), actions.end(), nullptr) == actions.end()) return true;
    engine::log("%s: needs one or more actions and no null one", kind);
    return false;
}

// A composite made from owned copies takes its own references; the copies' go.
template <class T>
T* makeFromCopies(T* (*make)(const std::vector<FiniteTimeAction*>&), const std::vector<FiniteTimeAction*>& copies) {
    if (copies.empty()) return nullptr;
    // Each InnerAction in the composite retains its copy, so releasing the list afterwards leaves
    // the composite as the copies' owner.
    T* composite = make(copies);
    releaseAll(copies);
    return composite;
}

}  // namespace

// --- moves ---

MoveBy* MoveBy::make(float duration, const Point& delta) {
    auto* action = withDuration(new MoveBy(), duration);
    action->delta_ = delta;
    return action;
}

MoveBy* MoveBy::create(float duration, const Point& delta) { return autoreleased(make(duration, delta)); }

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    // The position is computed from the start and not added up step by step, so rounding does not
    // build up. From x 10 with a delta of 100, t = 0.25 gives 35.
    if (Node* target = getTarget()) target->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::copy() const { return make(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

MoveTo* MoveTo::make(float duration, const Point& end) {
    auto* action = withDuration(new MoveTo(), duration);
    action->end_ = end;
    return action;
}

MoveTo* MoveTo::create(float duration, const Point& end) { return autoreleased(make(duration, end)); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The delta depends on the start position, so it is known only after the base has read it.
    // From x 30 to an end of 100 it is 70, and MoveBy::update does the rest.
    delta_ = end_ - start_;
}

MoveTo* MoveTo::copy() const { return make(getDuration(), end_); }

// The starting point is unknown before a run, so there is nothing to go back to. The null makes
// the reverse of any composite holding this action null as well.
MoveTo* MoveTo::reverse() const {
    Action::reverse();
    return nullptr;
}

JumpBy* JumpBy::make(float duration, const Point& delta, float height, int jumps) {
    auto* action = withDuration(new JumpBy(), duration);
    action->delta_ = delta;
    action->height_ = height;
    action->jumps_ = jumps;
    return action;
}

JumpBy* JumpBy::create(float duration, const Point& delta, float height, int jumps) {
    return autoreleased(make(duration, delta, height, jumps));
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    // f is the progress within the current hop, and the parabola 4f(1 - f) peaks at 1 when f is
    // 0.5. With 2 jumps of height 50, t = 0.25 gives a hop of 50 and t = 0.5 gives 0. At t = 1 f
    // is 0 again, so the node lands exactly on start plus delta.
    const float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float hop = 4 * height_ * f * (1 - f);
    target->setPosition(Point(start_.x + delta_.x * t, start_.y + delta_.y * t + hop));
}

JumpBy* JumpBy::copy() const { return make(getDuration(), delta_, height_, jumps_); }

// Only the path is negated; with the same height the hops still go upwards on the way back.
JumpBy* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

// --- scales ---

ScaleTo* ScaleTo::make(float duration, float scaleX, float scaleY) {
    auto* action = withDuration(new ScaleTo(), duration);
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    return action;
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(make(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    target->setScaleX(startX_ + (endX_ - startX_) * t);
    target->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::copy() const { return make(getDuration(), endX_, endY_); }

ScaleBy* ScaleBy::make(float duration, float factorX, float factorY) {
    auto* action = withDuration(new ScaleBy(), duration);
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    return action;
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(make(duration, factorX, factorY));
}

// Turns the factors into end scales once the start is known, then leaves the motion to
// ScaleTo::update. A start of 2 with a factor of 3 ends at 6.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::copy() const { return make(getDuration(), factorX_, factorY_); }

// Reciprocals undo the factors, so 4 becomes 0.25; this needs factors other than zero.
ScaleBy* ScaleBy::reverse() const { return create(getDuration(), 1 / factorX_, 1 / factorY_); }

// --- rotations ---

RotateBy* RotateBy::make(float duration, float degrees) {
    auto* action = withDuration(new RotateBy(), duration);
    action->delta_ = degrees;
    return action;
}

RotateBy* RotateBy::create(float duration, float degrees) { return autoreleased(make(duration, degrees)); }

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (Node* target = getTarget()) target->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::copy() const { return make(getDuration(), delta_); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -delta_); }

RotateTo* RotateTo::make(float duration, float degrees) {
    auto* action = withDuration(new RotateTo(), duration);
    action->end_ = degrees;
    return action;
}

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(make(duration, degrees)); }

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    start_ = std::fmod(start_, 360.0f);
    // Brings the turn into the range above -180 up to 180, so the node takes the shorter way. From
    // 350 to 10 the delta goes from -340 to 20, and the rotation ends at 370, which looks the same
    // as 10. A half turn always goes in the positive direction.
    delta_ = end_ - start_;
    while (delta_ > 180) delta_ -= 360;
    while (delta_ <= -180) delta_ += 360;
}

RotateTo* RotateTo::copy() const { return make(getDuration(), end_); }

RotateTo* RotateTo::reverse() const {
    Action::reverse();
    return nullptr;
}

// --- opacity and colour ---

FadeTo* FadeTo::make(float duration, uint8_t opacity) {
    auto* action = withDuration(new FadeTo(), duration);
    action->to_ = opacity;
    return action;
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return autoreleased(make(duration, opacity)); }

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // If the target has no opacity, from_ keeps its previous value and the later writes do
    // nothing.
    readOpacity(target, from_);
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) writeOpacity(target, from_ + (to_ - from_) * t);
}

FadeTo* FadeTo::copy() const { return make(getDuration(), static_cast<uint8_t>(to_)); }

FadeIn* FadeIn::make(float duration) { return withDuration(new FadeIn(), duration); }

FadeIn* FadeIn::create(float duration) { return autoreleased(make(duration)); }

// Runs from 0 to 255 whatever opacity the node had at the start, so from_ and to_ play no part.
// Halfway the value is 127.5, written as 127.
void FadeIn::update(float t) {
    if (Node* target = getTarget()) writeOpacity(target, 255 * t);
}

FadeIn* FadeIn::copy() const { return make(getDuration()); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::make(float duration) { return withDuration(new FadeOut(), duration); }

FadeOut* FadeOut::create(float duration) { return autoreleased(make(duration)); }

void FadeOut::update(float t) {
    if (Node* target = getTarget()) writeOpacity(target, 255 * (1 - t));
}

FadeOut* FadeOut::copy() const { return make(getDuration()); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

TintTo* TintTo::make(float duration, const Rgb& end) {
    auto* action = withDuration(new TintTo(), duration);
    action->end_ = end;
    return action;
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return autoreleased(make(duration, Rgb{r, g, b}));
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    Rgb start;
    readColour(target, start);
    const uint8_t starts[3] = {start.r, start.g, start.b};
    const uint8_t ends[3] = {end_.r, end_.g, end_.b};
    for (int i = 0; i < 3; ++i) {
        from_[i] = starts[i];
        // Differences may be negative, such as 50 - 200 = -150, so they are kept as floats and
        // turned back into channels only in update.
        delta_[i] = static_cast<float>(ends[i]) - starts[i];
    }
}

void TintTo::update(float t) {
    if (Node* target = getTarget())
        writeColour(target, Rgb{channel(from_[0] + delta_[0] * t), channel(from_[1] + delta_[1] * t),
                                channel(from_[2] + delta_[2] * t)});
}

TintTo* TintTo::copy() const { return make(getDuration(), end_); }

TintBy* TintBy::make(float duration, int16_t dr, int16_t dg, int16_t db) {
    auto* action = withDuration(new TintBy(), duration);
    action->by_[0] = dr;
    action->by_[1] = dg;
    action->by_[2] = db;
    return action;
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return autoreleased(make(duration, dr, dg, db));
}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // The base start fills delta_ from end_, which has no meaning here, so the offsets must
    // overwrite it afterwards. TintTo::update clamps the sum: 200 with an offset of 100 stops at
    // 255, and a reverse run from there ends at 155, not 200.
    for (int i = 0; i < 3; ++i) delta_[i] = by_[i];
}

TintBy* TintBy::copy() const { return make(getDuration(), by_[0], by_[1], by_[2]); }

TintBy* TintBy::reverse() const {
    return create(getDuration(), static_cast<int16_t>(-by_[0]), static_cast<int16_t>(-by_[1]),
                  static_cast<int16_t>(-by_[2]));
}

Delay* Delay::make(float duration) { return withDuration(new Delay(), duration); }

Delay* Delay::create(float duration) { return autoreleased(make(duration)); }

// Nothing to change: the pause is simply the duration running out.
void Delay::update(float) {}

Delay* Delay::copy() const { return make(getDuration()); }

Delay* Delay::reverse() const { return create(getDuration()); }

// --- inner actions of composites ---

InnerAction::InnerAction(FiniteTimeAction* action) : action_(action) { action_->retain(); }

InnerAction::InnerAction(InnerAction&& other) noexcept
    : action_(other.action_), state_(other.state_), firstStepPending_(other.firstStepPending_), fed_(other.fed_) {
    // The moved-from object must not release the action in its destructor. This matters when a
    // composite's vector grows and moves its elements.
    other.action_ = nullptr;
}

InnerAction::~InnerAction() {
    if (action_) action_->release();
}

// Also used to restart the same action for another loop, so the fed time and the first-step flag
// are set back along with the state.
void InnerAction::start(Node* target) {
    state_ = State::Running;
    firstStepPending_ = true;
    fed_ = 0;
    action_->startWithTarget(target);
}

bool InnerAction::advanceTo(double localElapsed) {
    if (state_ != State::Running) return state_ == State::Finished;
    if (firstStepPending_) {
        firstStepPending_ = false;
        // A zero step comes first so that the time given next counts in full;
        // CompositeAction::step likewise leaves the dt of its first step out of its clock.
        action_->step(0);
    }
    // A step may stop the composite (a call that removes the target), which finishes this one.
    if (state_ == State::Running && !action_->isDone() && localElapsed > fed_) {
        action_->step(static_cast<float>(localElapsed - fed_));
        fed_ = localElapsed;
    }
    if (state_ == State::Running && action_->isDone()) finish();
    return state_ == State::Finished;
}

void InnerAction::stopIfRunning() {
    if (state_ == State::Running) finish();
}

void InnerAction::finish() {
    // The state changes before stop is called, so a nested stopIfRunning finds the action finished
    // and does not stop it twice.
    state_ = State::Finished;
    action_->stop();
}

void CompositeAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    clock_ = 0;
    firstStep_ = true;
}

// Keeps its own clock in double beside the base class's timing. stepping_ is set only around the
// base step, so that update can tell a call made during it from a direct one.
void CompositeAction::step(float dt) {
    if (firstStep_)
        firstStep_ = false;
    else
        clock_ += dt;
    stepping_ = true;
    IntervalAction::step(dt);
    stepping_ = false;
}

void CompositeAction::update(float t) {
    const double duration = getDuration();
    // During a step the clock is used because t * duration loses precision and, for an endless
    // repeat at t = 0, would be zero times infinity, which is not a number. A direct update, as
    // from an outer action that sets progress, has only t to go by.
    double elapsed = stepping_ ? clock_ : t * duration;
    // The step that ends the composite ends every inner action too.
    if (t >= 1) elapsed = std::max(elapsed, duration);
    advance(elapsed);
}

// --- sequence ---

Sequence* Sequence::make(const std::vector<FiniteTimeAction*>& actions) {
    if (!validList(actions, "Sequence")) return nullptr;
    auto* sequence = new Sequence();
    // Each offset is the sum of the durations before it: 1, 2 and 0.5 give offsets 0, 1 and 3 and
    // a total of 3.5. Double keeps the rounding small in long lists.
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        sequence->actions_.emplace_back(action);
        sequence->offsets_.push_back(total);
        total += action->getDuration();
    }
    sequence->setDuration(static_cast<float>(total));
    return sequence;
}

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(make(actions));
}

Sequence* Sequence::createWithArray(const Array* actions) {
    std::vector<FiniteTimeAction*> list;
    for (size_t i = 0; actions && i < actions->size(); ++i) {
        auto* action = dynamic_cast<FiniteTimeAction*>(actions->at(i));
        if (!action) engine::log("Sequence: array element %zu is not a finite-time action", i);
        // A wrong element is added as null so that make refuses the whole list instead of silently
        // skipping a step. A null array gives an empty list, which is refused too.
        list.push_back(action);
    }
    return createWithList(list);
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    // Marks the children of an earlier run as idle, since advance starts a child only in that
    // state.
    for (InnerAction& action : actions_) action.reset();
    current_ = 0;
    actions_.front().start(target);
}

// Passes surplus time on within one call. With offsets 0 and 1 and 1.25 elapsed, the first child
// is finished, then the second is started and given 0.25. The target is tested on each round
// because a child may remove it and so stop the sequence.
void Sequence::advance(double elapsed) {
    while (current_ < actions_.size() && getTarget()) {
        InnerAction& action = actions_[current_];
        if (action.isIdle()) {
            // An action that ended early hands on when the sequence reaches the next one's start.
            if (elapsed + kTolerance < offsets_[current_]) return;
            action.start(getTarget());
        }
        if (!action.advanceTo(elapsed - offsets_[current_])) return;
        ++current_;
    }
}

void Sequence::stop() {
    // At most the current child is running: earlier ones have finished and later ones are idle.
    // After the last one current_ equals the size.
    if (current_ < actions_.size()) actions_[current_].stopIfRunning();
    CompositeAction::stop();
}

Sequence* Sequence::copy() const { return makeFromCopies(&Sequence::make, copiesOf(actions_)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reverses = reversesOf(actions_);
    // Both the children and their order are reversed: A then B becomes reversed B then reversed A.
    // If one child has no reverse the list is empty and the result null.
    std::reverse(reverses.begin(), reverses.end());
    return reverses.empty() ? nullptr : createWithList(reverses);
}

// --- spawn ---

Spawn* Spawn::make(const std::vector<FiniteTimeAction*>& actions) {
    if (!validList(actions, "Spawn")) return nullptr;
    auto* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        spawn->actions_.emplace_back(action);
        // The longest child sets the duration, so shorter ones finish earlier and wait for it.
        longest = std::max(longest, action->getDuration());
    }
    spawn->setDuration(longest);
    return spawn;
}

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) { return autoreleased(make(actions)); }

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    for (InnerAction& action : actions_) action.start(target);
}

void Spawn::advance(double elapsed) {
    for (InnerAction& action : actions_) {
        // Tested before each child, because the previous one may have removed the target and
        // thereby stopped this action.
        if (!getTarget()) return;
        action.advanceTo(elapsed);
    }
}

void Spawn::stop() {
    for (InnerAction& action : actions_) action.stopIfRunning();
    CompositeAction::stop();
}

Spawn* Spawn::copy() const { return makeFromCopies(&Spawn::make, copiesOf(actions_)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reverses = reversesOf(actions_);
    return reverses.empty() ? nullptr : createWithList(reverses);
}

// --- repeats ---

LoopAction::~LoopAction() { delete inner_; }

bool LoopAction::initLoop(FiniteTimeAction* inner, unsigned loops) {
    if (!inner) {
        engine::log("repeat: no action to repeat");
        return false;
    }
    inner_ = new InnerAction(inner);
    loops_ = loops;
    // Zero loops means forever, and multiplying by it would give a zero duration. Otherwise 3
    // loops of 2 seconds last 6.
    setDuration(loops == 0 ? kForever : inner->getDuration() * static_cast<float>(loops));
    return true;
}

FiniteTimeAction* LoopAction::innerAction() const { return inner_->action(); }

void LoopAction::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    loop_ = 0;
    inner_->start(target);
}

// Each loop gets the time since its own start, and one large step may complete several. With a
// length of 2, 3 loops and 4.5 elapsed, the first loop is fed 4.5, the second 2.5 and the third
// 0.5.
void LoopAction::advance(double elapsed) {
    const double length = inner_->duration();
    while (getTarget()) {
        if (!inner_->advanceTo(elapsed - static_cast<double>(loop_) * length)) return;
        // The last loop is not followed by another start; the inner action stays finished.
        if (loops_ != 0 && loop_ + 1 >= loops_) return;
        // An inner action that ended early waits for its next loop's start.
        if (elapsed + kTolerance < static_cast<double>(loop_ + 1) * length) return;
        ++loop_;
        inner_->start(getTarget());
        // A zero-length action repeated forever runs once per step.
        if (loops_ == 0 && length <= 0) return;
    }
}

void LoopAction::stop() {
    inner_->stopIfRunning();
    CompositeAction::stop();
}

Repeat* Repeat::make(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat();
    // Zero times is raised to 1, because initLoop would take 0 as endless.
    if (repeat->initLoop(action, std::max(times, 1u))) return repeat;
    repeat->release();
    return nullptr;
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return autoreleased(make(action, times)); }

Repeat* Repeat::copy() const {
    FiniteTimeAction* inner = innerAction()->copy();
    if (!inner) return nullptr;
    Repeat* repeat = make(inner, loops());
    // The repeat has retained the copy, so the reference owned here is given up.
    inner->release();
    return repeat;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* inner = innerAction()->reverse();
    return inner ? create(inner, loops()) : nullptr;
}

RepeatForever* RepeatForever::make(FiniteTimeAction* action) {
    auto* repeat = new RepeatForever();
    if (repeat->initLoop(action, 0)) return repeat;
    repeat->release();
    return nullptr;
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return autoreleased(make(action)); }

RepeatForever* RepeatForever::copy() const {
    FiniteTimeAction* inner = innerAction()->copy();
    if (!inner) return nullptr;
    RepeatForever* repeat = make(inner);
    inner->release();
    return repeat;
}

// --- speed ---

Speed* Speed::make(IntervalAction* action, float speed) {
    if (!action) {
        engine::log("Speed: no action");
        return nullptr;
    }
    auto* result = new Speed();
    action->retain();
    result->inner_ = action;
    result->speed_ = speed;
    return result;
}

Speed* Speed::create(IntervalAction* action, float speed) { return autoreleased(make(action, speed)); }

Speed::~Speed() {
    if (inner_) inner_->release();
}

void Speed::startWithTarget(Node* target) {
    // The base records the target for this wrapper, while the inner action needs its own start to
    // capture values and begin its timing.
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// Scales the time passed on, not the duration: at speed 2 a dt of 0.1 advances the inner action by
// 0.2, so it ends in half the time. isDone asks the inner action for the same reason.
void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

Speed* Speed::copy() const {
    IntervalAction* inner = inner_->copy();
    if (!inner) return nullptr;
    Speed* result = make(inner, speed_);
    inner->release();
    return result;
}

Speed* Speed::reverse() const {
    IntervalAction* inner = inner_->reverse();
    return inner ? create(inner, speed_) : nullptr;
}

// --- follow ---

Follow* Follow::make(Node* followed, const Rect& boundary) {
    if (!followed) {
        engine::log("Follow: no node to follow");
        return nullptr;
    }
    auto* follow = new Follow();
    // The followed node is retained because step reads its position without a check; the
    // destructor gives it back.
    followed->retain();
    follow->followed_ = followed;
    follow->boundary_ = boundary;
    return follow;
}

Follow* Follow::create(Node* followed, const Rect& boundary) { return autoreleased(make(followed, boundary)); }

Follow::~Follow() {
    if (followed_) followed_->release();
}

namespace {

// Clamped to [low, high]; the middle of the two when the boundary is narrower than the window.
float clampAxis(float value, float low, float high) {
    // std::clamp requires low not to exceed high, so the reversed case is settled first.
    if (low > high) return (low + high) / 2;
    return std::clamp(value, low, high);
}

}  // namespace

void Follow::step(float) {
    Node* target = getTarget();
    if (!target) return;
    const Size window = Director::getInstance()->getWindowSize();
    const Point& f = followed_->getPosition();
    // Moves the target so that the followed node appears in the middle of the window, taking its
    // position as lying in the target's unscaled space. In a 960x640 window a node at (1000, 320)
    // gives (-520, 0).
    Point position(window.width / 2 - f.x, window.height / 2 - f.y);
    if (boundary_.size.width != 0 || boundary_.size.height != 0) {
        // The limits keep the window inside the boundary. For one from x 0 to 2000 and a 960 wide
        // window they are -1040 and 0, so a node at x 100 would ask for 380 but gets 0. A boundary
        // of zero width and height means no limits.
        position.x = clampAxis(position.x, window.width - boundary_.maxX(), -boundary_.minX());
        position.y = clampAxis(position.y, window.height - boundary_.maxY(), -boundary_.minY());
    }
    target->setPosition(position);
}

Follow* Follow::copy() const { return make(followed_, boundary_); }

}  // namespace engine
