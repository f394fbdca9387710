/*
 * Passes analytics calls straight to static Java methods, with the JNI signature of each spelled
 * out beside its name.
 */
#include "SDKAppsflyer.h"

#include "AppJavaClass.h"
#include "engine/JavaBridge.h"

void SDKAppsflyer::appsflyerEvent(const char* name, const char* value) {
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "appsflyer_event", "(Ljava/lang/String;Ljava/lang/String;)V",
                                       name, value);
}

void SDKAppsflyer::gaEventLog(const char* name, bool once) {
    // With once set, the event is sent only while checkHasPurchased answers false; without it, the
    // check is skipped.
    if (once && checkHasPurchased()) return;
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "ga_eventLog", "(Ljava/lang/String;)V", name);
}

void SDKAppsflyer::tapjoyLevelComplete(int level) {
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "tapjoy_LevelComplete", "(I)V", level);
}

void SDKAppsflyer::contactUs() { engine::JavaBridge::callStaticVoid(kAppJavaClass, "contactUs", "()V"); }
