#pragma once

#include "shared/Observer.h"

namespace shared {

// A pointer to an object that may die first, checked against the object's liveness token: get()
// is null once the object is gone.
template <typename T>
class LiveHandle {
public:
    LiveHandle() = default;
    LiveHandle(T* target, Observer* token) : target_(target), token_(token) {
        if (token_) token_->retain();
    }
    LiveHandle(const LiveHandle&) = delete;
    LiveHandle& operator=(const LiveHandle&) = delete;
    ~LiveHandle() {
        if (token_) token_->release();
    }

    void reset(T* target, Observer* token) {
        if (token) token->retain();
        if (token_) token_->release();
        target_ = target;
        token_ = token;
    }

    T* get() const { return token_ && token_->alive ? target_ : nullptr; }

private:
    T* target_ = nullptr;
    Observer* token_ = nullptr;
};

}  // namespace shared
