#pragma once

#include <string>

// The native face of the app's Java class "com/orvik/kx/Device": facts about the app package and
// the device, and a few actions the app performs for the game.
class Device {
public:
    static Device* getInstance();
    static void destroyInstance();
    virtual ~Device() = default;

    virtual bool isWifi() = 0;
    virtual std::string getDeviceName() = 0;
    virtual void keepScreenOn() = 0;
    virtual std::string getIMEI() { return ""; }
    virtual std::string getMAC() { return ""; }
    virtual std::string getVersion() = 0;
    virtual std::string getPackageName() = 0;
    virtual void doUpgrade(bool /*force*/, const std::string& /*url*/, const std::string& /*version*/,
                           const std::string& /*message*/) {}
    virtual void onStartup() {}
    virtual void doClearCache() {}

    // The folder for downloaded resources; empty when the Java side has none.
    std::string getResourceSaveDir();

protected:
    static const char* const kJavaClass;
};
