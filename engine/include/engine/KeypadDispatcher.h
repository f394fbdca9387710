#pragma once

#include <vector>

namespace engine {

class Object;

// Receives the back and menu keys. Implementers must also derive from Object: the dispatcher
// retains them while registered.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

// Every registered delegate is called in registration order; changes during a call apply after it.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher();

    // Retained while registered; a delegate already registered is not added twice.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    bool isRegistered(const KeypadDelegate* delegate) const;
    void removeAllDelegates();

    void backClicked();
    void menuClicked();

private:
    struct Entry {
        KeypadDelegate* delegate;
        Object* object;
    };
    void dispatch(void (KeypadDelegate::*key)());
    void applyPending();

    std::vector<Entry> entries_;
    std::vector<std::pair<KeypadDelegate*, bool>> pending_;  // (delegate, add) made during a call
    bool dispatching_ = false;
};

}  // namespace engine
