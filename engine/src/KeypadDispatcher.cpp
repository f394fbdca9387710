/*
 * Passes back and menu key presses to the registered delegates in the order they were added. Each
 * entry pairs a delegate with its Object side, which is retained on adding and released on
 * removal. While a key is being delivered the list is frozen: additions and removals queue in
 * pending_ and are replayed in order afterwards, so they take effect from the next key.
 */
#include "engine/KeypadDispatcher.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

KeypadDispatcher::~KeypadDispatcher() { removeAllDelegates(); }

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    if (dispatching_) {
        // True means add, false means remove. The duplicate and type checks run when the request
        // is replayed.
        pending_.emplace_back(delegate, true);
        return;
    }
    if (isRegistered(delegate)) {
        engine::log("keypad delegate already registered");
        return;
    }
    auto* object = dynamic_cast<Object*>(delegate);
    if (!object) {
        engine::log("keypad delegate is not an engine object");
        return;
    }
    object->retain();
    entries_.push_back({delegate, object});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (dispatching_) {
        pending_.emplace_back(delegate, false);
        return;
    }
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.delegate == delegate; });
    if (it == entries_.end()) return;
    Object* object = it->object;
    entries_.erase(it);
    // Released last, since this may destroy the object, and the list must not point to it by then.
    object->release();
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.delegate == delegate; });
}

void KeypadDispatcher::removeAllDelegates() {
    while (!entries_.empty()) removeDelegate(entries_.back().delegate);
}

void KeypadDispatcher::backClicked() { dispatch(&KeypadDelegate::keyBackClicked); }

void KeypadDispatcher::menuClicked() { dispatch(&KeypadDelegate::keyMenuClicked); }

void KeypadDispatcher::dispatch(void (KeypadDelegate::*key)()) {
    // A key arriving from inside a delegate is dropped; a nested pass would reset the flag while
    // the outer one is still running.
    if (dispatching_) return;
    dispatching_ = true;
    // Registrations stay put during the calls, so every delegate stays alive through its call.
    const std::vector<Entry> entries = entries_;
    for (const Entry& e : entries) (e.delegate->*key)();
    // Must be reset before applyPending, or the replayed requests would queue again.
    dispatching_ = false;
    applyPending();
}

void KeypadDispatcher::applyPending() {
    std::vector<std::pair<KeypadDelegate*, bool>> pending;
    pending.swap(pending_);
    for (const auto& [delegate, add] : pending) {
        if (add)
            addDelegate(delegate);
        else
            removeDelegate(delegate);
    }
}

}  // namespace engine
