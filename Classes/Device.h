#pragma once

#include <string>

// The native face of the app's Java class "com/orvik/kx/Device": facts about the app package
// and the device.
class Device {
public:
    static Device* getInstance();
    static void destroyInstance();
    virtual ~Device() = default;

    virtual std::string getVersion() = 0;
    virtual std::string getPackageName() = 0;
    // The folder for downloaded resources; empty when the Java side has none.
    std::string getResourceSaveDir();

protected:
    static const char* const kJavaClass;
};
