#pragma once

#include <cstdint>
#include <functional>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

// Calls a member function once. The callee is not retained: when it has been destroyed by the
// time the action performs, the call is skipped.
class CallFunction : public InstantAction {
public:
    template <class T, class U>
    static CallFunction* create(T* callee, void (U::*method)()) {
        U* object = callee;
        return autoreleased(make(callee, callee->uniqueId(), [object, method](Node*) { (object->*method)(); }));
    }

    void update(float t) override;
    CallFunction* copy() const override;
    // The same call.
    CallFunction* reverse() const override;

protected:
    using Call = std::function<void(Node*)>;
    static CallFunction* make(Object* callee, uint32_t calleeId, Call call);

private:
    Object* callee_ = nullptr;
    uint32_t calleeId_ = 0;
    Call call_;
};

// Calls a member function with the action's target.
class CallFunctionWithNode : public CallFunction {
public:
    template <class T, class U, class N>
    static CallFunction* create(T* callee, void (U::*method)(N*)) {
        U* object = callee;
        return autoreleased(make(callee, callee->uniqueId(),
                                 [object, method](Node* node) { (object->*method)(static_cast<N*>(node)); }));
    }
};

class Show : public InstantAction {
public:
    static Show* create();
    void update(float t) override;
    Show* copy() const override;
    InstantAction* reverse() const override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    void update(float t) override;
    Hide* copy() const override;
    InstantAction* reverse() const override;
};

class ToggleVisibility : public InstantAction {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* copy() const override;
    ToggleVisibility* reverse() const override;
};

class Place : public InstantAction {
public:
    static Place* create(const Point& position);
    void update(float t) override;
    Place* copy() const override;

private:
    static Place* make(const Point& position);
    Point position_;
};

// Removes the target from its parent; safe inside a sequence, whose step holds the target.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* copy() const override;

private:
    static RemoveSelf* make(bool cleanup);
    bool cleanup_ = true;
};

}  // namespace engine
