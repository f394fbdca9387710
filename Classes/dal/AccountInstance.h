#pragma once

#include <cstdint>
#include <string>

namespace dal {

// The player's platform identity and the login to a chosen area; lives until the application ends.
class AccountInstance {
public:
    static AccountInstance* getInstance();
    static void destroyInstance();

    // Stores the provider's identity; a new token ends the previous login.
    void updateSDKAuthToken(const std::string& sdk, const std::string& user, const std::string& authToken);

    std::string sdkName;
    std::string userName;
    std::string token;
    uint16_t areaId = 0;
    bool loggedIn = false;

private:
    AccountInstance() = default;
    ~AccountInstance() = default;
};

}  // namespace dal
