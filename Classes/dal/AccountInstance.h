#pragma once

#include <cstdint>
#include <string>

#include "dal/Character.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace entities {
class AreaInfo;
}

namespace dal {

class AccountInstanceImpl;

// The player's platform identity and the login to a chosen area; lives until the application ends.
class AccountInstance {
public:
    enum RC_Login {
        RC_LOGIN_NO_SERVER = 5,       // no front server usable, the connection failed or timed out
        RC_LOGIN_NEED_REGISTER = 6,   // no character for this account yet
        RC_LOGIN_REFUSED = 7,         // the server refused, or there was no token to send
        RC_LOGIN_SUCCESS = 8,
    };
    static constexpr float DefaultLoginTimeout = 15.f;

    static AccountInstance* getInstance();
    static AccountInstance* instanceIfExists();
    static void destroyInstance();

    // Stores the provider's identity; a new token ends the previous login.
    void updateSDKAuthToken(const std::string& sdk, const std::string& user, const std::string& authToken);
    // Connects to one of the area's front servers and logs the character in. The callback gets
    // exactly one result; a login while another is pending waits for that one's result.
    void login(const shared::function<void(RC_Login)>& callback, const entities::AreaInfo* area);
    bool isLoginPending() const { return pending; }

    std::string sdkName;
    std::string userName;
    std::string token;
    uint16_t areaId = 0;
    bool loggedIn = false;
    // Seconds from the start of a login to its result; then the login fails and the connection closes.
    float loginTimeout = DefaultLoginTimeout;
    shared::Event<void(RC_Login)> loginResultEvent;

private:
    friend class AccountInstanceImpl;

    AccountInstance();
    ~AccountInstance();

    void connect(const entities::AreaInfo* area);
    void onConnectResult(bool connected, unsigned attempt);
    void onCharacterLogin(Character::RC_login result, unsigned attempt);
    void onLoginTimeout();
    void finish(RC_Login result);

    AccountInstanceImpl* impl;
    bool pending = false;
    // Tells the callbacks of an attempt that ended (by time-out) from those of the current one.
    unsigned attempt = 0;
};

}  // namespace dal
