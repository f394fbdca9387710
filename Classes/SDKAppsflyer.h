#pragma once

#include "AdSDKInterface.h"

// Forwards each analytics call to a static method of the app's Java class.
class SDKAppsflyer final : public AdSDKInterface {
public:
    void appsflyerEvent(const char* name, const char* value) override;
    void gaEventLog(const char* name, bool once) override;
    void tapjoyLevelComplete(int level) override;
    void contactUs() override;
    virtual ~SDKAppsflyer() = default;
};
