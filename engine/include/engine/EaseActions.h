#pragma once

#include "engine/Action.h"

namespace engine {

// Wraps one interval action and feeds it a changed progress; it lasts as long as the inner one.
class ActionEase : public IntervalAction {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* copy() const override;

    IntervalAction* getInnerAction() const { return inner_; }

protected:
    // Null (with a log line) for a null inner action.
    template <class T>
    static T* make(IntervalAction* inner) {
        if (!validInner(inner)) return nullptr;
        auto* ease = new T();
        ease->setInner(inner);
        return ease;
    }
    // The same kind over an owned copy of the inner action, or null.
    template <class T>
    T* copyAs() const {
        IntervalAction* inner = inner_->copy();
        if (!inner) return nullptr;
        T* ease = make<T>(inner);
        inner->release();
        return ease;
    }
    virtual float ease(float t) const = 0;

private:
    static bool validInner(IntervalAction* inner);
    void setInner(IntervalAction* inner);

    IntervalAction* inner_ = nullptr;
};

class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(IntervalAction* inner);
    EaseExponentialInOut* copy() const override;

protected:
    float ease(float t) const override;
};

// Overshoots by about 10 % before settling.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(IntervalAction* inner);
    EaseBackOut* copy() const override;

protected:
    float ease(float t) const override;
};

// t to the power of the rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(IntervalAction* inner, float rate);
    EaseIn* copy() const override;

protected:
    float ease(float t) const override;

private:
    static EaseIn* make(IntervalAction* inner, float rate);
    float rate_ = 1;
};

}  // namespace engine
