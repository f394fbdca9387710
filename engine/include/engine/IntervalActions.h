#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

class Array;

// Moves the position by a fixed delta.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* copy() const override;
    MoveBy* reverse() const override;

protected:
    static MoveBy* make(float duration, const Point& delta);
    Point start_;
    Point delta_;
};

// Moves the position to a point; the delta is read from the start position.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& end);
    void startWithTarget(Node* target) override;
    MoveTo* copy() const override;
    MoveTo* reverse() const override;

private:
    static MoveTo* make(float duration, const Point& end);
    Point end_;
};

// Moves by a delta in `jumps` parabolic hops of the given height.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, const Point& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* copy() const override;
    JumpBy* reverse() const override;

private:
    static JumpBy* make(float duration, const Point& delta, float height, int jumps);
    Point start_;
    Point delta_;
    float height_ = 0;
    int jumps_ = 1;
};

// Scales to fixed factors.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* copy() const override;

protected:
    static ScaleTo* make(float duration, float scaleX, float scaleY);
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Multiplies the start scales by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* copy() const override;
    ScaleBy* reverse() const override;

private:
    static ScaleBy* make(float duration, float factorX, float factorY);
    float factorX_ = 1, factorY_ = 1;
};

// Turns by a fixed number of degrees.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* copy() const override;
    RotateBy* reverse() const override;

protected:
    static RotateBy* make(float duration, float degrees);
    float start_ = 0;
    float delta_ = 0;
};

// Turns to an angle the short way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    RotateTo* copy() const override;
    RotateTo* reverse() const override;

private:
    static RotateTo* make(float duration, float degrees);
    float end_ = 0;
};

// Opacity from the start value to a fixed one, truncated. Targets without opacity are left alone.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* copy() const override;

protected:
    static FadeTo* make(float duration, uint8_t opacity);
    float from_ = 0;
    float to_ = 0;
};

// Opacity trunc(255 t), whatever the start opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    FadeIn* copy() const override;
    FadeTo* reverse() const override;

private:
    static FadeIn* make(float duration);
};

// Opacity trunc(255 (1 - t)), whatever the start opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    FadeOut* copy() const override;
    FadeTo* reverse() const override;

private:
    static FadeOut* make(float duration);
};

// Colour channels from the start colour towards fixed ones, truncated.
class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* copy() const override;

protected:
    static TintTo* make(float duration, const Rgb& end);
    float from_[3] = {};
    float delta_[3] = {};

private:
    Rgb end_;
};

// Colour channels moved by signed amounts.
class TintBy : public TintTo {
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    TintBy* copy() const override;
    TintBy* reverse() const override;

private:
    static TintBy* make(float duration, int16_t dr, int16_t dg, int16_t db);
    int16_t by_[3] = {};
};

class Delay : public IntervalAction {
public:
    static Delay* create(float duration);
    void update(float t) override;
    Delay* copy() const override;
    Delay* reverse() const override;

private:
    static Delay* make(float duration);
};

// One inner action driven by a composite on the composite's clock: its first step counts no time,
// later steps bring its elapsed time to the given local time; it is stopped when done.
class InnerAction {
public:
    explicit InnerAction(FiniteTimeAction* action);
    InnerAction(InnerAction&& other) noexcept;
    InnerAction& operator=(InnerAction&&) = delete;
    InnerAction(const InnerAction&) = delete;
    ~InnerAction();

    FiniteTimeAction* action() const { return action_; }
    double duration() const { return action_->getDuration(); }
    void start(Node* target);
    // True once the action has finished.
    bool advanceTo(double localElapsed);
    void stopIfRunning();
    bool isIdle() const { return state_ == State::Idle; }
    void reset() { state_ = State::Idle; }

private:
    enum class State { Idle, Running, Finished };
    void finish();

    FiniteTimeAction* action_;
    State state_ = State::Idle;
    bool firstStepPending_ = false;
    double fed_ = 0;
};

// An interval action made of inner actions. Under its own steps it follows an exact clock;
// driven through update(t) (by an ease) it uses t × duration.
class CompositeAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;

protected:
    virtual void advance(double elapsed) = 0;

private:
    double clock_ = 0;
    bool firstStep_ = true;
    bool stepping_ = false;
};

// Runs its actions one after another, each started when reached.
class Sequence : public CompositeAction {
public:
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return createWithList({first, static_cast<FiniteTimeAction*>(more)...});
    }
    // Null (with a log line) when the list is empty or holds a null action.
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithArray(const Array* actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    Sequence* copy() const override;
    Sequence* reverse() const override;

protected:
    void advance(double elapsed) override;

private:
    static Sequence* make(const std::vector<FiniteTimeAction*>& actions);
    std::vector<InnerAction> actions_;
    std::vector<double> offsets_;
    size_t current_ = 0;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return createWithList({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    Spawn* copy() const override;
    Spawn* reverse() const override;

protected:
    void advance(double elapsed) override;

private:
    static Spawn* make(const std::vector<FiniteTimeAction*>& actions);
    std::vector<InnerAction> actions_;
};

// Restarts its inner action at every loop boundary, carrying the time left over.
class LoopAction : public CompositeAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    ~LoopAction() override;

protected:
    // loops 0 loops forever.
    bool initLoop(FiniteTimeAction* inner, unsigned loops);
    void advance(double elapsed) override;
    FiniteTimeAction* innerAction() const;
    unsigned loops() const { return loops_; }

private:
    InnerAction* inner_ = nullptr;
    unsigned loops_ = 1;
    uint64_t loop_ = 0;
};

class Repeat : public LoopAction {
public:
    // times 0 counts as 1.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat* copy() const override;
    Repeat* reverse() const override;

private:
    static Repeat* make(FiniteTimeAction* action, unsigned times);
};

// Never done; its duration is infinite, so inside a sequence nothing after it starts.
class RepeatForever : public LoopAction {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    RepeatForever* copy() const override;

private:
    static RepeatForever* make(FiniteTimeAction* action);
};

// Steps an inner action at a multiple of the frame time; done when the inner one is.
class Speed : public Action {
public:
    static Speed* create(IntervalAction* action, float speed);
    ~Speed() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Speed* copy() const override;
    Speed* reverse() const override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

private:
    static Speed* make(IntervalAction* action, float speed);
    IntervalAction* inner_ = nullptr;
    float speed_ = 1;
};

// Keeps the followed node at the window's middle, within a boundary; never finishes. A boundary
// of zero size means none.
class Follow : public Action {
public:
    static Follow* create(Node* followed, const Rect& boundary = Rect());
    ~Follow() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    Follow* copy() const override;

private:
    static Follow* make(Node* followed, const Rect& boundary);
    Node* followed_ = nullptr;
    Rect boundary_;
};

}  // namespace engine
