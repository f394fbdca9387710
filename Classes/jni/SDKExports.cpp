// The native methods of the Java class "com/orvik/kx/SDK". Java calls them on its own threads:
// every callback that changes game, engine or UI state hands its data to the main thread, where
// it takes effect in arrival order; the getters answer on the calling thread from the copies the
// main thread keeps (JavaThreadValues).
#include <jni.h>

#include <optional>
#include <string>

#include "AdSDKInterface.h"
#include "FBInterface.h"
#include "GameUtils.h"
#include "JavaThreadValues.h"
#include "MainThreadCalls.h"
#include "PaymentInterface.h"
#include "SDKGAB.h"
#include "SDKInterface.h"
#include "dal/Character.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "ui/TipText.h"

namespace {

// Converts while the native call is still running, because Java's reference to the string ends
// with that call. Null comes back as an empty optional, so a caller can tell a missing argument
// from an empty string.
std::optional<std::string> textOf(jstring text) {
    if (!text) return std::nullopt;
    return engine::JavaBridge::toUtf8(text);
}

// For callbacks that go on without the text: null and an empty string look the same from here on.
std::string textOrEmpty(jstring text) { return textOf(text).value_or(""); }

// When the JVM cannot allocate the string, the result is null with an exception pending.
jstring toJava(JNIEnv* env, const std::string& text) { return env->NewStringUTF(text.c_str()); }

// Runs the operation on the current provider on the main thread; nothing when there is none then.
template <class Operation>
void withProvider(Operation operation) {
    // The task keeps its own copy of the operation, which therefore must own all it uses: no
    // jstring, no JNIEnv and no reference to the caller's locals. The provider is looked up when
    // the task runs, so one replaced or removed in the meantime is not called.
    MainThreadCalls::post([operation] {
        if (SDKInterface* sdk = sdkInstance()) operation(*sdk);
    });
}

void toast(const std::string& text) { ui::TipText::showStandard(text); }

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetInitSuccess(JNIEnv*, jclass) {
    withProvider([](SDKInterface& sdk) { sdk.setInitSuccess(); });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetInitFail(JNIEnv*, jclass, jstring text) {
    // The capture converts the text on Java's thread before posting; c_str() points into the
    // string the task owns and holds only while the operation runs.
    withProvider([text = textOrEmpty(text)](SDKInterface& sdk) { sdk.setInitFail(text.c_str()); });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetAuthSuccess(JNIEnv*, jclass) {
    withProvider([](SDKInterface& sdk) { sdk.setAuthSuccess(); });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetAuthFail(JNIEnv*, jclass, jint code, jstring text) {
    withProvider([code, text = textOrEmpty(text)](SDKInterface& sdk) { sdk.setAuthFail(code, text.c_str()); });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetLoginSuccess(JNIEnv*, jclass, jstring user, jstring token) {
    std::optional<std::string> name = textOf(user);
    std::optional<std::string> authToken = textOf(token);
    // Without both values the login is dropped and the provider hears nothing; empty strings do
    // pass.
    if (!name || !authToken) return;
    withProvider([name = *name, authToken = *authToken](SDKInterface& sdk) {
        sdk.setLoginSuccess(name.c_str(), authToken.c_str());
    });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetLoginFail(JNIEnv*, jclass, jint code, jstring text) {
    withProvider([code, text = textOrEmpty(text)](SDKInterface& sdk) { sdk.setLoginFail(code, text.c_str()); });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetLogout(JNIEnv*, jclass) {
    withProvider([](SDKInterface& sdk) { sdk.setLogout(); });
}

JNIEXPORT jstring JNICALL Java_com_orvik_kx_SDK_nativeGetSDKType(JNIEnv* env, jclass) {
    // A callback made just before may not show here yet, since its effect still waits for the main
    // thread.
    return toJava(env, JavaThreadValues::current().sdkType);
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeAlert(JNIEnv*, jclass, jstring text) {
    MainThreadCalls::post([text = textOrEmpty(text)] { toast(text); });
}

JNIEXPORT jstring JNICALL Java_com_orvik_kx_SDK_nativeGetHubSite(JNIEnv* env, jclass) {
    return toJava(env, JavaThreadValues::current().hubSite);
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeFbCallbackFriends(JNIEnv*, jclass, jstring list) {
    MainThreadCalls::post([list = textOrEmpty(list)] { FBInstance()->friendsCallback(list.c_str(), 0); });
}

JNIEXPORT jint JNICALL Java_com_orvik_kx_SDK_nativeGetServerId(JNIEnv*, jclass) {
    return JavaThreadValues::current().serverId;
}

JNIEXPORT jstring JNICALL Java_com_orvik_kx_SDK_nativeGetUsername(JNIEnv* env, jclass) {
    return toJava(env, JavaThreadValues::current().userName);
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeBindFbCallback(JNIEnv*, jclass, jint result, jstring facebookId) {
    // Zero means bound; other values show the failure text and stop there. The character is
    // checked inside the task, because a session present at Java's call may be gone by this run.
    MainThreadCalls::post([result, facebookId = textOrEmpty(facebookId)] {
        toast(GameUtils::getLocalizedString(result != 0 ? "facebook_bind_failed" : "facebook_bind_success"));
        if (result != 0) return;
        if (dal::gCharacter)
            dal::gCharacter->onFbAccountBind(facebookId.c_str());
        else
            engine::log("facebook binding without a session, not stored");
    });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeSetFacebookName(JNIEnv*, jclass, jstring name) {
    MainThreadCalls::post([name = textOrEmpty(name)] { FBInstance()->setFbUserName(name); });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeRecharge(JNIEnv*, jclass) {
    // Nothing comes from Java with this call, so each one logs the same fixed event.
    MainThreadCalls::post([] { AdSDKInstance()->gaEventLog("Purchase users", true); });
}

JNIEXPORT void JNICALL Java_com_orvik_kx_SDK_nativeOnupdateProductsList(JNIEnv*, jclass, jstring list) {
    MainThreadCalls::post([list = textOrEmpty(list)] {
        // A null payment instance stays null through the cast, and the list is then dropped.
        if (auto* store = static_cast<SDKGAB*>(paymentInstance())) store->OnupdateProductsList(list.c_str());
    });
}

}  // extern "C"
