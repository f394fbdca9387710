/*
 * Sends login requests to Java and marks itself initialised at once, without waiting for an answer
 * from there.
 */
#include "SDKGPS.h"

#include "AppJavaClass.h"
#include "engine/JavaBridge.h"

bool SDKGPS::init() {
    SDKInterface::init();
    initDone = true;
    return true;
}

void SDKGPS::switchToLoginView() { engine::JavaBridge::callStaticVoid(kAppJavaClass, "sdk_switchToLoginView", "()V"); }

void SDKGPS::doLogin(const char* url) {
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "sdk_doLogin", "(Ljava/lang/String;)V", url);
}
