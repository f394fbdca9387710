#pragma once

#include <string>

#include "SceneWalk.h"
#include "dal/AccountInstance.h"
#include "SessionPushes.h"
#include "shared/AutoObserver.h"
#include "shared/Retainer.h"

// The demo: a player walks the start-up through the scenes (SceneWalk); once in the main city the
// flow logs what the server sent the services at login, and each service's start-state push.
class DemoFlow {
public:
    // screenshots: the folder for a picture per step, or empty.
    void start(const std::string& screenshots);
    bool finished() const;

private:
    void onLoginResult(dal::AccountInstance::RC_Login result);
    void leaveCity();
    void onMainCity();
    // What the server sent the services after the login.
    void logStartState();

    shared::Retainer walk_;
    SessionPushes sessionPushes_;
    shared::AutoObserver observer_;
};
