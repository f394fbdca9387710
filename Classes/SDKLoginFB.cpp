/*
 * Puts up a busy blocker before the Java login view opens and takes it down on either
 * authentication answer.
 */
#include "SDKLoginFB.h"

#include "AppJavaClass.h"
#include "engine/JavaBridge.h"
#include "ui/TipBlock.h"

namespace {
constexpr float kBlockerOpacity = 60;
}

bool SDKLoginFB::init() {
    SDKInterface::init();
    initDone = true;
    return true;
}

void SDKLoginFB::switchToLoginView() {
    ui::TipBlock::show(0, kBlockerOpacity);
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "sdk_switchToFbLoginView", "()V");
}

void SDKLoginFB::doLogin(const char* url) {
    engine::JavaBridge::callStaticVoid(kAppJavaClass, "sdk_doFbLogin", "(Ljava/lang/String;)V", url);
}

void SDKLoginFB::setAuthSuccess() {
    SDKInterface::setAuthSuccess();
    ui::TipBlock::close();
}

void SDKLoginFB::setAuthFail(int code, const char* text) {
    // A cancel skips the base class, so errorCode and errorText keep their old values, but the
    // blocker must still close.
    if (code != kCancelledCode) SDKInterface::setAuthFail(code, text);
    ui::TipBlock::close();
}
