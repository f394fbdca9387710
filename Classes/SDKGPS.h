/*
 * Declares a provider that offers login only: its user centre and charge views do nothing, and
 * hasUserCenterView answers false.
 */
#pragma once

#include "SDKInterface.h"

// The publisher's own account platform ("gps").
class SDKGPS : public SDKInterface {
public:
    SDKGPS() : SDKInterface("gps") {}
    bool init() override;
    void switchToLoginView() override;
    void switchToUserCenterView() override {}
    void switchToChargeView(int, int) override {}
    void doLogin(const char* url) override;
    bool hasUserCenterView() override { return false; }
};
