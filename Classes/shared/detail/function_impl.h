#pragma once

#include <utility>

#include "shared/Observer.h"

namespace shared::detail {

template <class Signature>
class __function_impl;

template <class R, class... A>
class __function_impl<R(A...)> {
public:
    virtual ~__function_impl() = default;
    virtual R operator()(A... args) = 0;
    virtual __function_impl* clone() const = 0;
};

template <class R, class... A>
class __static_function_impl final : public __function_impl<R(A...)> {
public:
    using Pointer = R (*)(A...);
    explicit __static_function_impl(Pointer function) : function_(function) {}
    R operator()(A... args) override { return function_(std::forward<A>(args)...); }
    __function_impl<R(A...)>* clone() const override { return new __static_function_impl(*this); }

private:
    Pointer function_;
};

// The caller guarantees that the object outlives every call.
template <class C, class Method, class R, class... A>
class __member_function_impl final : public __function_impl<R(A...)> {
public:
    __member_function_impl(C* object, Method method) : object_(object), method_(method) {}
    R operator()(A... args) override { return (object_->*method_)(std::forward<A>(args)...); }
    __function_impl<R(A...)>* clone() const override { return new __member_function_impl(*this); }

private:
    C* object_;
    Method method_;
};

// One counted reference to an observer, dropped as soon as a check finds it dead. A copy takes
// a reference of its own.
class ObserverLink {
public:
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
        observer_->release();
        observer_ = nullptr;
        return false;
    }

private:
    Observer* observer_;
};

template <class C, class Method, class... A>
class __object_function_impl final : public __function_impl<void(A...)> {
public:
    __object_function_impl(C* object, Method method, Observer* observer)
        : object_(object), link_(observer), method_(method) {}
    void operator()(A... args) override {
        if (link_.alive()) (object_->*method_)(std::forward<A>(args)...);
    }
    __function_impl<void(A...)>* clone() const override { return new __object_function_impl(*this); }

private:
    C* object_;
    ObserverLink link_;
    Method method_;
};

// Passes a copy of the stored value after the call arguments.
template <class C, class Method, class D, class... A>
class __object_function_impl_da final : public __function_impl<void(A...)> {
public:
    __object_function_impl_da(C* object, Method method, Observer* observer, const D& data)
        : object_(object), link_(observer), method_(method), data_(data) {}
    void operator()(A... args) override {
        if (link_.alive()) (object_->*method_)(std::forward<A>(args)..., D(data_));
    }
    __function_impl<void(A...)>* clone() const override { return new __object_function_impl_da(*this); }

private:
    C* object_;
    ObserverLink link_;
    Method method_;
    D data_;
};

}  // namespace shared::detail
