#include "DeviceAndroid.h"

#include "engine/JavaBridge.h"

std::string DeviceAndroid::getVersion() {
    return engine::JavaBridge::callStaticString(kJavaClass, "getVersion", "()Ljava/lang/String;");
}

std::string DeviceAndroid::getPackageName() {
    return engine::JavaBridge::callStaticString(kJavaClass, "getPackageName", "()Ljava/lang/String;");
}
