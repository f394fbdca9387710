#pragma once

#include <string>

#include "shared/Event.h"

class SDKInterfaceImpl;

// The native face of the chosen account provider. Its set operations run on the main thread (the
// native callbacks hand them over) and each raises its event on the next scheduler tick.
class SDKInterface {
public:
    explicit SDKInterface(const char* name);
    virtual ~SDKInterface();

    virtual bool init();
    virtual void switchToLoginView() = 0;
    virtual void switchToUserCenterView() = 0;
    virtual void switchToChargeView(int, int) = 0;
    virtual void doLogin(const char* url) = 0;
    virtual bool hasUserCenterView() { return true; }
    virtual void setAuthSuccess();
    virtual void setAuthFail(int code, const char* text);

    void setInitSuccess();
    void setInitFail(const char* text);
    void setLoginSuccess(const char* user, const char* authToken);
    void setLoginFail(int code, const char* text);
    void setLogout();

    // Empties the stored provider name and user name of the last login.
    static void clearCache();

    shared::Event<void()> initSuccessEvent;
    shared::Event<void(const char*)> initFailEvent;
    shared::Event<void()> authEvent;
    shared::Event<void()> loginEvent;
    std::string sdkName;
    std::string userName;
    std::string token;
    bool loggedIn = false;
    int errorCode = 0;
    std::string errorText;
    bool initDone = false;

private:
    SDKInterfaceImpl* impl = nullptr;
};

// Creates the provider of the chosen kind and makes it current; null when its init fails.
SDKInterface* createSDK(bool facebook);
SDKInterface* sdkInstance();
void destroySDK();
