#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "shared/DepthGuard.h"
#include "shared/function.h"

namespace shared {

template <class Signature>
class Event;

// Ordered handlers of one signature. Removal is deferred to the end of a trigger so that
// handlers may attach and cancel while the pass runs.
template <class... A>
class Event<void(A...)> {
public:
    using function_type = function<void(A...)>;

    struct handler_t {
        function_type func;
        bool persistent = true;
        bool removed = false;
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Both keep their own function: a moved-in one is taken over, a named one is copied.
    void attach(function_type handler) { handlers_.push_back(handler_t{std::move(handler), true, false}); }
    void once(function_type handler) { handlers_.push_back(handler_t{std::move(handler), false, false}); }

    // Handlers appended during the pass run in the same pass. A nested trigger runs its own pass
    // but records are erased only when the outermost pass ends, so indices stay valid. The erase
    // pass runs only after a record may have been marked: a one-shot ran, or the records were
    // handed out.
    void trigger(A... args) {
        {
            DepthGuard guard(depth_);
            for (size_t i = 0; i < handlers_.size(); ++i) {
                if (handlers_[i].removed) continue;
                handlers_[i].func(args...);
                if (!handlers_[i].persistent) handlers_[i].removed = sweep_ = true;
            }
        }
        if (depth_ == 0 && sweep_) {
            std::erase_if(handlers_, [](const handler_t& h) { return h.removed; });
            sweep_ = false;
        }
    }

    // The owner cancels handlers by setting their removed flag.
    std::vector<handler_t>& handlers() {
        sweep_ = true;
        return handlers_;
    }
    void markAllRemoved() {
        for (handler_t& h : handlers_) h.removed = true;
        sweep_ = true;
    }
    size_t size() const { return handlers_.size(); }

private:
    std::vector<handler_t> handlers_;
    int depth_ = 0;
    bool sweep_ = false;
};

}  // namespace shared
