/*
 * Provides a copyable callable and the bind helpers that build one. Each helper wraps its target
 * in an implementation allocated with new and passes it to the function, which deletes it in the
 * end. A call forwards its arguments to that implementation, or throws when there is none. The
 * bind forms keep a bare object pointer, while the bind_observer forms also check an observer
 * before each call.
 */
#pragma once

#include <type_traits>
#include <utility>

#include "shared/AutoObserver.h"
#include "shared/Observer.h"
#include "shared/detail/function_impl.h"
#include "shared/null_function_exception.h"

namespace shared {

template <class Signature>
class function;

// A callable owning one implementation. A copy clones it, so two holders call independently;
// a move hands it over and leaves the source empty.
template <class R, class... A>
class function<R(A...)> {
public:
    using impl_type = detail::__function_impl<R(A...)>;

    function() noexcept = default;
    // Takes ownership, so impl must come from new and have no other owner. Null makes an empty
    // function.
    explicit function(impl_type* impl) noexcept : impl_(impl) {}
    function(const function& other) : impl_(other.impl_ ? other.impl_->clone() : nullptr) {}
    function(function&& other) noexcept : impl_(std::exchange(other.impl_, nullptr)) {}
    function& operator=(const function& other) {
        // The clone is made in a temporary and then moved in, so if cloning throws, this function
        // keeps its old target.
        if (this != &other) *this = function(other);
        return *this;
    }
    function& operator=(function&& other) noexcept {
        // Without this test a self-move would delete the implementation and then store the
        // dangling pointer again.
        if (this != &other) {
            delete impl_;
            impl_ = std::exchange(other.impl_, nullptr);
        }
        return *this;
    }
    ~function() {
        delete impl_;
        impl_ = nullptr;
    }

    R operator()(A... args) const {
        if (!impl_) throw null_function_exception();
        return (*impl_)(std::forward<A>(args)...);
    }

    bool empty() const noexcept { return impl_ == nullptr; }
    explicit operator bool() const noexcept { return impl_ != nullptr; }

private:
    impl_type* impl_ = nullptr;
};

template <class R, class... A>
function<R(A...)> bind(R (*fn)(A...)) {
    return function<R(A...)>(new detail::__static_function_impl<R, A...>(fn));
}

// C is the class that declares the method and O the type of the object, so an inherited method can
// be bound on a derived object. The object is not retained.
template <class C, class O, class R, class... A>
function<R(A...)> bind(R (C::*method)(A...), O* object) {
    return function<R(A...)>(new detail::__member_function_impl<C, R (C::*)(A...), R, A...>(object, method));
}

// Here C becomes const C in the implementation, so a const object can be bound to a const method
// without a cast.
template <class C, class O, class R, class... A>
function<R(A...)> bind(R (C::*method)(A...) const, const O* object) {
    return function<R(A...)>(
        new detail::__member_function_impl<const C, R (C::*)(A...) const, R, A...>(object, method));
}

// Calls only while the observer is alive; the observer is retained by the callable.
template <class C, class O, class... A>
function<void(A...)> bind_observer(void (C::*method)(A...), O* object, Observer* observer) {
    return function<void(A...)>(
        new detail::__object_function_impl<C, void (C::*)(A...), A...>(object, method, observer));
}

template <class C, class O, class... A>
function<void(A...)> bind_observer(void (C::*method)(A...), O* object, const AutoObserver& observer) {
    // The callable keeps the observer itself and no pointer to the AutoObserver.
    return bind_observer(method, object, observer.observer());
}

// The member's last parameter is supplied from a stored copy of value (a Retainer, say).
template <class C, class O, class D>
function<void()> bind_observer(void (C::*method)(D), O* object, Observer* observer, const std::decay_t<D>& value) {
    // D is deduced from the method alone, and its decayed form is what is stored: a parameter of
    // type const T& keeps a plain T.
    return function<void()>(
        new detail::__object_function_impl_da<C, void (C::*)(D), std::decay_t<D>>(object, method, observer, value));
}

template <class C, class O, class A1, class D>
function<void(A1)> bind_observer(void (C::*method)(A1, D), O* object, Observer* observer,
                                 const std::decay_t<D>& value) {
    // Only the second parameter is stored. A1 stays a call argument, so a method taking (int, T)
    // becomes a function<void(int)>.
    return function<void(A1)>(new detail::__object_function_impl_da<C, void (C::*)(A1, D), std::decay_t<D>, A1>(
        object, method, observer, value));
}

}  // namespace shared
