#pragma once

#include <set>
#include <string>

#include "shared/AutoObserver.h"
#include "shared/Event.h"
#include "shared/function.h"

// The host watches the first session's pushes: one
// line for each service that receives its start state, then a call once every one has.
class SessionPushes {
public:
    using Drained = shared::function<void()>;

    // At the login result, before the pushes are handled.
    void watch();
    // Drained is called once every watched service has received its start state.
    void whenDrained(const Drained& drained);

private:
    void await(shared::Event<void()>& event, const char* service);
    void received(const char* service);
    void callIfDrained();

    std::set<std::string> waiting_;
    Drained drained_;
    shared::AutoObserver observer_;
};
