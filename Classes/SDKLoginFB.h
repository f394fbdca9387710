#pragma once

#include "SDKInterface.h"

// Facebook login ("fb"); the busy blocker covers the screen while Facebook authenticates.
class SDKLoginFB : public SDKInterface {
public:
    // Facebook's code for a login the player cancelled: no event is raised for it.
    static constexpr int kCancelledCode = 1000;

    SDKLoginFB() : SDKInterface("fb") {}
    bool init() override;
    void switchToLoginView() override;
    void switchToUserCenterView() override {}
    void switchToChargeView(int, int) override {}
    void doLogin(const char* url) override;
    bool hasUserCenterView() override { return false; }
    void setAuthSuccess() override;
    void setAuthFail(int code, const char* text) override;
};
