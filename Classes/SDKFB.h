#pragma once

#include "FBInterface.h"

// Facebook through static methods of the app's Java class.
class SDKFB final : public FBInterface {
public:
    void inviteFriends(int areaId) override;
    void inviteFriendsBack(const char* ids) override;
    void getOldPlayerFromFriends() override;
    void share(const char* a, const char* b, const char* c, const char* d, const char* e) override;
    void bindFbAccount() override;
    void clearCache() override;
    void activeEvent() override;
};
