#pragma once

#include <string>
#include <vector>

#include "entities/FbFriendInfo.h"

class CheckInvite;

// The native face of the Facebook functions of the app's Java side.
class FBInterface {
public:
    virtual ~FBInterface();

    virtual void inviteFriends(int areaId) = 0;
    virtual void inviteFriendsBack(const char* ids) = 0;
    virtual void getOldPlayerFromFriends() = 0;
    // "a,b,c,a,b,c,...": three texts per friend.
    virtual void friendsCallback(const char* list, int kind);
    virtual void friendsCallback(const std::vector<entities::FbFriendInfo>& friends, int kind);
    virtual void share(const char* a, const char* b, const char* c, const char* d, const char* e) = 0;
    virtual void bindFbAccount() = 0;
    virtual void clearCache() = 0;
    // Asks the area's web site whether a stored invitation rewards its inviter.
    virtual void checkInvite();
    virtual void activeEvent() = 0;
    virtual void sendGift() {}
    virtual void sendGiftBack(const char*) {}
    // ids: the friends' ids separated by ",", sent with the Facebook user name.
    virtual void sendGiftToServer(const char* ids);
    virtual std::string getFbUserName() { return fbUserName; }

    void setFbUserName(const std::string& name) { fbUserName = name; }
    void onCheckInviteBack(bool ok);
    bool hasPendingCheck() const { return pendingCheck != nullptr; }

    // The friends of a list, or none when it is empty or not made of whole triples.
    static std::vector<entities::FbFriendInfo> readFriends(const char* list);
    // The invitation check's address; the values are URL-encoded.
    static std::string checkInviteUrl(const std::string& site, const CheckInvite& check, const std::string& uid,
                                      const std::string& fbName, int areaId);

private:
    std::string fbUserName;
    CheckInvite* pendingCheck = nullptr;
};

FBInterface* FBInstance();
