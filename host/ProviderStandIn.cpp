/*
 * Answers the app's login calls to Java with fixed local replies. Opening either login view
 * reports success at once through the native callback, while an area login posts the user and
 * token to the main thread. The handlers have to be installed before the game makes these calls.
 */
#include "ProviderStandIn.h"

#include <jni.h>

#include "AppJavaClass.h"
#include "MainThreadCalls.h"
#include "SDKInterface.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"

extern "C" JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetAuthSuccess(JNIEnv*, jclass);

namespace {

constexpr const char* kUser = "desktop-player";
constexpr const char* kToken = "desktop-token";

engine::JavaValue authenticate(const std::vector<engine::JavaValue>&) {
    engine::log("provider: login view answered");
    Java_com_orvik_kx_SDK_nativeSetAuthSuccess(nullptr, nullptr);
    return engine::JavaValue(true);
}

// The user and token travel as Java strings, which only a JVM carries: handed over the way the
// callback does, on the main thread.
engine::JavaValue logIn(const std::vector<engine::JavaValue>& args) {
    engine::log("provider: area login at %s", args.empty() ? "" : args[0].asString().c_str());
    MainThreadCalls::post([] {
        // The provider is looked up when the posted call runs, not when it is posted; if there is
        // none by then, the login is dropped.
        if (SDKInterface* provider = sdkInstance()) provider->setLoginSuccess(kUser, kToken);
    });
    return engine::JavaValue(true);
}

}  // namespace

void installProviderStandIn() {
    engine::JavaBridge::setHandler(kAppJavaClass, "sdk_switchToLoginView", "()V", authenticate);
    engine::JavaBridge::setHandler(kAppJavaClass, "sdk_switchToFbLoginView", "()V", authenticate);
    engine::JavaBridge::setHandler(kAppJavaClass, "sdk_doLogin", "(Ljava/lang/String;)V", logIn);
    engine::JavaBridge::setHandler(kAppJavaClass, "sdk_doFbLogin", "(Ljava/lang/String;)V", logIn);
}
