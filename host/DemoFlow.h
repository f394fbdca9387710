#pragma once

#include <string>

#include "SceneWalk.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

// The demo: a player walks the start-up through the scenes (SceneWalk); once in the main city the
// flow logs what the server sent the services at login.
class DemoFlow {
public:
    // screenshots: the folder for a picture per step, or empty.
    void start(const std::string& screenshots);
    bool finished() const;

private:
    void onMainCity();
    // What the server sent the services after the login.
    void logStartState();

    shared::Retainer walk_;
    shared::AutoObserver observer_;
};
