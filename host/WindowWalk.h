#pragma once

#include <string>

#include "shared/AutoObserver.h"
#include "shared/function.h"

// Until the main city's menu exists, the host opens the army and skills windows itself after the
// battle, logs what they show and presses their first buttons as a player would, with a picture of
// each tab.
class WindowWalk {
public:
    using Done = shared::function<void(const char*)>;

    // screenshots: the folder for the pictures, or empty. Done is called once with the outcome.
    void start(const std::string& screenshots, const Done& done);

private:
    void walkArmy();
    void walkSkills();
    void onArmies();
    void picture(const char* name);

    std::string screenshots_;
    int pictures_ = 0;
    Done done_;
    shared::AutoObserver observer_;
};
