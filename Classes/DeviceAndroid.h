#pragma once

#include "Device.h"

// Device facts answered by the static methods of the app's Java class.
class DeviceAndroid : public Device {
public:
    std::string getVersion() override;
    std::string getPackageName() override;
};
