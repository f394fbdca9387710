#pragma once

#include "shared/AutoObserver.h"
#include "shared/function.h"

// Until the main city's menu exists, the host opens the army and skills windows itself after the
// battle, logs what they show and presses their first buttons as a player would.
class WindowWalk {
public:
    using Done = shared::function<void(const char*)>;

    // Done is called once with the outcome.
    void start(const Done& done);

private:
    void walkArmy();
    void walkSkills();
    void onArmies();

    Done done_;
    shared::AutoObserver observer_;
};
