#pragma once

#include <string>

#include "engine/Object.h"

class SDKInterface;

// The scheduler target of the account provider: raises its events on the main thread.
class SDKInterfaceImpl : public engine::Object {
public:
    explicit SDKInterfaceImpl(SDKInterface* owner) : sdk(owner) {}

    void triggerInitSuccess(float);
    void triggerInitFail(float);
    void triggerAuthResponse(float);
    void triggerLoginResponse(float);
    void triggerLogoutSuccess(float);

    // Runs the trigger once on the next tick.
    void post(void (SDKInterfaceImpl::*trigger)(float));

    std::string initFailText;

private:
    SDKInterface* sdk;
};
