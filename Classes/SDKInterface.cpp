/*
 * Holds the state of the current account provider and announces its changes through impl. Each
 * setter writes the fields first and then posts a trigger, so the handlers that run later read the
 * new state. The setters use impl unchecked, so init has to come before them.
 */
#include "SDKInterface.h"

#include "SDKGPS.h"
#include "SDKInterfaceImpl.h"
#include "SDKLoginFB.h"
#include "engine/Settings.h"

namespace {
SDKInterface* gSDK = nullptr;
}

SDKInterface::SDKInterface(const char* name) : sdkName(name) {}

SDKInterface::~SDKInterface() {
    if (impl) impl->release();
}

bool SDKInterface::init() {
    // A repeated init keeps the same impl and only forgets the last failure text.
    if (!impl) impl = new SDKInterfaceImpl(this);
    impl->initFailText.clear();
    return true;
}

void SDKInterface::setInitSuccess() {
    initDone = true;
    impl->post(&SDKInterfaceImpl::triggerInitSuccess);
}

void SDKInterface::setInitFail(const char* text) {
    // The text is copied because the trigger runs after this call has returned; null becomes
    // empty, since a std::string cannot be assigned a null pointer.
    impl->initFailText = text ? text : "";
    impl->post(&SDKInterfaceImpl::triggerInitFail);
}

void SDKInterface::setAuthSuccess() {
    // Success and failure raise the same authEvent, so listeners have to look at errorCode, which
    // is 0 here.
    errorCode = 0;
    loggedIn = true;
    impl->post(&SDKInterfaceImpl::triggerAuthResponse);
}

void SDKInterface::setAuthFail(int code, const char* text) {
    errorCode = code;
    errorText = text ? text : "";
    impl->post(&SDKInterfaceImpl::triggerAuthResponse);
}

void SDKInterface::setLoginSuccess(const char* user, const char* authToken) {
    errorCode = 0;
    errorText.clear();
    userName = user ? user : "";
    token = authToken ? authToken : "";
    impl->post(&SDKInterfaceImpl::triggerLoginResponse);
}

void SDKInterface::setLoginFail(int code, const char* text) {
    errorCode = code;
    errorText = text ? text : "";
    impl->post(&SDKInterfaceImpl::triggerLoginResponse);
}

void SDKInterface::setLogout() {
    loggedIn = false;
    userName.clear();
    token.clear();
    impl->post(&SDKInterfaceImpl::triggerLogoutSuccess);
}

void SDKInterface::clearCache() {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setString("character.username", "");
    settings->setString("character.sdk", "");
}

SDKInterface* createSDK(bool facebook) {
    // The old provider goes first, so a failed init leaves no current provider.
    destroySDK();
    SDKInterface* sdk = facebook ? static_cast<SDKInterface*>(new SDKLoginFB()) : new SDKGPS();
    if (!sdk->init()) {
        delete sdk;
        return nullptr;
    }
    gSDK = sdk;
    return gSDK;
}

SDKInterface* sdkInstance() { return gSDK; }

void destroySDK() {
    delete gSDK;
    gSDK = nullptr;
}
