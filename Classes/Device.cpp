/*
 * Creates the shared Device as a DeviceAndroid on first use and deletes it on request; a later
 * getInstance builds a new one.
 */
#include "Device.h"

#include "DeviceAndroid.h"
#include "engine/JavaBridge.h"

const char* const Device::kJavaClass = "com/orvik/kx/Device";

namespace {
Device* gDevice = nullptr;
}

Device* Device::getInstance() {
    if (!gDevice) gDevice = new DeviceAndroid();
    return gDevice;
}

void Device::destroyInstance() {
    delete gDevice;
    gDevice = nullptr;
}

std::string Device::getResourceSaveDir() {
    return engine::JavaBridge::callStaticString(kJavaClass, "getResourceSaveDir", "()Ljava/lang/String;");
}
