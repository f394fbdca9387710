#pragma once

#include "Device.h"

// Device facts and actions answered by the static methods of the app's Java class.
class DeviceAndroid : public Device {
public:
    bool isWifi() override;
    std::string getDeviceName() override;
    void keepScreenOn() override;
    std::string getIMEI() override;
    std::string getMAC() override;
    std::string getVersion() override;
    std::string getPackageName() override;
    void doUpgrade(bool force, const std::string& url, const std::string& version,
                   const std::string& message) override;
    void onStartup() override;
    void doClearCache() override;

private:
    static std::string javaText(const char* method);
    static void javaAction(const char* method);
};
