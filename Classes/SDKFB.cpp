/*
 * Turns each Facebook request into one static Java call; nothing is returned to the caller here.
 */
#include "SDKFB.h"

#include "AppJavaClass.h"
#include "SDKInterface.h"
#include "engine/JavaBridge.h"

namespace {
void callAction(const char* method) { engine::JavaBridge::callStaticVoid(kAppJavaClass, method, "()V"); }
}  // namespace

void SDKFB::inviteFriends(int areaId) {
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "sdk_FbInviteFriends", "(I)V", areaId);
}

void SDKFB::inviteFriendsBack(const char* ids) {
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "sdk_inviteFriendsBack", "(Ljava/lang/String;)V", ids);
}

void SDKFB::getOldPlayerFromFriends() { callAction("sdk_getOldPlayer"); }

void SDKFB::share(const char* a, const char* b, const char* c, const char* d, const char* e) {
    // JNI finds a method by name and signature, so the five String entries must match both the
    // arguments and the Java method.
    engine::JavaBridge::callStaticVoid(
        kAppJavaClass, "sdk_fbShare",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c, d,
        e);
}

void SDKFB::bindFbAccount() {
    // The qualified call empties the stored login settings; the plain one after it is this class's
    // own and goes to Java.
    SDKInterface::clearCache();
    clearCache();
    callAction("sdk_bindFbAccount");
}

void SDKFB::clearCache() { callAction("sdk_clearFbCache"); }

void SDKFB::activeEvent() { callAction("sdk_fbActiveEvent"); }
