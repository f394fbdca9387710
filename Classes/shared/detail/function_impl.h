/*
 * Implements the targets that shared::function owns: a plain function, a member call on an object,
 * and member calls guarded by an observer. Each constructor hands the base the address of its own
 * static invoke. The call operator jumps through that pointer and passes itself along, so invoke
 * can cast back to the concrete type. Copies are made through clone, which runs the copy
 * constructor and so gives a guarded copy its own observer reference.
 */
#pragma once

#include <utility>

#include "shared/Observer.h"

namespace shared::detail {

template <class Signature>
class __function_impl;

// The call goes through a plain function pointer that each implementation sets: one load less
// than a virtual call, on the path of every event handler.
template <class R, class... A>
class __function_impl<R(A...)> {
public:
    using Invoke = R (*)(__function_impl*, A...);
    // Virtual because owners delete through this base, and the guarded kinds must then drop their
    // observer reference.
    virtual ~__function_impl() = default;
    R operator()(A... args) { return invoke_(this, std::forward<A>(args)...); }
    // The result comes from new and belongs to the caller, who must delete it.
    virtual __function_impl* clone() const = 0;

protected:
    // The pointer must be the invoke of the class being built: the cast inside it is unchecked.
    explicit __function_impl(Invoke invoke) : invoke_(invoke) {}

private:
    Invoke invoke_;
};

template <class R, class... A>
class __static_function_impl final : public __function_impl<R(A...)> {
public:
    using Pointer = R (*)(A...);
    explicit __static_function_impl(Pointer function) : __function_impl<R(A...)>(&invoke), function_(function) {}
    static R invoke(__function_impl<R(A...)>* self, A... args) {
        return static_cast<__static_function_impl*>(self)->function_(std::forward<A>(args)...);
    }
    __function_impl<R(A...)>* clone() const override { return new __static_function_impl(*this); }

private:
    Pointer function_;
};

// The caller guarantees that the object outlives every call.
template <class C, class Method, class R, class... A>
class __member_function_impl final : public __function_impl<R(A...)> {
public:
    __member_function_impl(C* object, Method method)
        : __function_impl<R(A...)>(&invoke), object_(object), method_(method) {}
    static R invoke(__function_impl<R(A...)>* self, A... args) {
        const auto& me = static_cast<const __member_function_impl&>(*self);
        // Object and method are read before the call, so nothing of this callable is touched once
        // the method runs.
        C* object = me.object_;
        const Method method = me.method_;
        return (object->*method)(std::forward<A>(args)...);
    }
    __function_impl<R(A...)>* clone() const override { return new __member_function_impl(*this); }

private:
    C* object_;
    Method method_;
};

// One counted reference to an observer, dropped as soon as a check finds it dead. A copy takes
// a reference of its own.
class ObserverLink {
public:
    // A null observer makes a link that is dead from the start, so a guarded call through it does
    // nothing.
    explicit ObserverLink(Observer* observer) : observer_(observer) {
        if (observer_) observer_->retain();
    }
    ~ObserverLink() {
        if (observer_) observer_->release();
    }
    ObserverLink(const ObserverLink& other) : ObserverLink(other.observer_) {}
    ObserverLink& operator=(const ObserverLink&) = delete;

    bool alive() {
        if (!observer_) return false;
        if (observer_->alive) return true;
        // Clearing the pointer after the release keeps the destructor from releasing a second
        // time, and later checks return false at once.
        observer_->release();
        observer_ = nullptr;
        return false;
    }

private:
    Observer* observer_;
};

// A call that finds the observer dead is dropped silently. The result type is fixed to void
// because such a call has no value to give back.
template <class C, class Method, class... A>
class __object_function_impl final : public __function_impl<void(A...)> {
public:
    __object_function_impl(C* object, Method method, Observer* observer)
        : __function_impl<void(A...)>(&invoke), object_(object), link_(observer), method_(method) {}
    static void invoke(__function_impl<void(A...)>* self, A... args) {
        auto& me = static_cast<__object_function_impl&>(*self);
        if (!me.link_.alive()) return;
        C* object = me.object_;
        const Method method = me.method_;
        (object->*method)(std::forward<A>(args)...);
    }
    __function_impl<void(A...)>* clone() const override { return new __object_function_impl(*this); }

private:
    // Not retained here; only the link's check stands between a call and this pointer.
    C* object_;
    ObserverLink link_;
    Method method_;
};

// Passes a copy of the stored value after the call arguments.
template <class C, class Method, class D, class... A>
class __object_function_impl_da final : public __function_impl<void(A...)> {
public:
    __object_function_impl_da(C* object, Method method, Observer* observer, const D& data)
        : __function_impl<void(A...)>(&invoke), object_(object), link_(observer), method_(method), data_(data) {}
    static void invoke(__function_impl<void(A...)>* self, A... args) {
        auto& me = static_cast<__object_function_impl_da&>(*self);
        if (!me.link_.alive()) return;
        C* object = me.object_;
        // The stored value stays in place for later calls, since the method receives a fresh
        // temporary made from it.
        const Method method = me.method_;
        (object->*method)(std::forward<A>(args)..., D(me.data_));
    }
    __function_impl<void(A...)>* clone() const override { return new __object_function_impl_da(*this); }

private:
    C* object_;
    ObserverLink link_;
    Method method_;
    D data_;
};

}  // namespace shared::detail
