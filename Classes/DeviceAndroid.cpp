/*
 * Answers the Device calls through static methods of the Java class named by kJavaClass. Calls
 * without arguments that return text or nothing share two helpers, while isWifi and doUpgrade pass
 * their own signatures. No answer is kept here, so each call goes to Java again.
 */
#include "DeviceAndroid.h"

#include "engine/JavaBridge.h"

namespace {
constexpr const char* kTextResult = "()Ljava/lang/String;";
constexpr const char* kNoResult = "()V";
}  // namespace

std::string DeviceAndroid::javaText(const char* method) {
    return engine::JavaBridge::callStaticString(kJavaClass, method, kTextResult);
}

void DeviceAndroid::javaAction(const char* method) {
    engine::JavaBridge::callStaticVoid(kJavaClass, method, kNoResult);
}

bool DeviceAndroid::isWifi() { return engine::JavaBridge::callStaticBool(kJavaClass, "isWifi", "()Z"); }

std::string DeviceAndroid::getDeviceName() { return javaText("getDeviceName"); }

void DeviceAndroid::keepScreenOn() { javaAction("keepScreenOn"); }

std::string DeviceAndroid::getIMEI() { return javaText("getIMEI"); }

std::string DeviceAndroid::getMAC() { return javaText("getMAC"); }

std::string DeviceAndroid::getVersion() { return javaText("getVersion"); }

std::string DeviceAndroid::getPackageName() { return javaText("getPackageName"); }

void DeviceAndroid::doUpgrade(bool force, const std::string& url, const std::string& version,
                              const std::string& message) {
    // In the signature Z is the boolean and the three String entries follow it, so the arguments
    // must stay in the order force, url, version, message.
    engine::JavaBridge::callStaticVoid(kJavaClass, "doUpgrade",
                                       "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", force, url,
                                       version, message);
}

void DeviceAndroid::onStartup() { javaAction("onStartup"); }

void DeviceAndroid::doClearCache() { javaAction("doClearCache"); }
