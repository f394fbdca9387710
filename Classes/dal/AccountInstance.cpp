#include "dal/AccountInstance.h"

namespace dal {

namespace {
AccountInstance* gAccount = nullptr;
}

AccountInstance* AccountInstance::getInstance() {
    if (!gAccount) gAccount = new AccountInstance();
    return gAccount;
}

void AccountInstance::destroyInstance() {
    delete gAccount;
    gAccount = nullptr;
}

void AccountInstance::updateSDKAuthToken(const std::string& sdk, const std::string& user,
                                         const std::string& authToken) {
    sdkName = sdk;
    userName = user;
    token = authToken;
    loggedIn = false;
}

}  // namespace dal
