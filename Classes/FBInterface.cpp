/*
 * Passes Facebook results from the Java side into the game and checks a stored invitation with the
 * area's web site. A friend list is split into triples and pushed to the MessageQueue as one
 * message. An invitation check takes its three values from the settings, keeps them in
 * pendingCheck and sends a request; the reply travels through CheckInvite::onResponse to
 * onCheckInviteBack, which ends the pending check.
 */
#include "FBInterface.h"

#include "CheckInvite.h"
#include "SDKFB.h"
#include "dal/Character.h"
#include "dal/Facebook.h"
#include "dal/ServerListLoader.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "entities/AreaInfo.h"
#include "scene/MessageQueue.h"
#include "shared/StringUtils.h"
#include "ui/fb/FbOldPlayerCallbackMessage.h"

namespace {

constexpr size_t kFieldsPerFriend = 3;
constexpr float kCheckConnectTimeout = 30;
constexpr const char* kCheckPath = "/fb/CheckInvite.php";

FBInterface* gFB = nullptr;

}  // namespace

// Gives up the reference that checkInvite got from new.
FBInterface::~FBInterface() {
    if (pendingCheck) pendingCheck->release();
}

std::vector<entities::FbFriendInfo> FBInterface::readFriends(const char* list) {
    if (!list || !*list) return {};
    const std::vector<std::string> parts = shared::stringSplit(std::string(list), std::string(","));
    // Six parts make two friends, but five leave a remainder of 2 and the whole list is refused,
    // since the fields could no longer be matched to their friends.
    if (parts.size() % kFieldsPerFriend != 0) return {};
    std::vector<entities::FbFriendInfo> friends;
    for (size_t i = 0; i < parts.size(); i += kFieldsPerFriend)
        friends.push_back({parts[i], parts[i + 1], parts[i + 2]});
    return friends;
}

void FBInterface::friendsCallback(const char* list, int kind) {
    std::vector<entities::FbFriendInfo> friends = readFriends(list);
    // An empty or refused list pushes no message at all.
    if (!friends.empty()) friendsCallback(friends, kind);
}

void FBInterface::friendsCallback(const std::vector<entities::FbFriendInfo>& friends, int kind) {
    scene::MessageQueue::getInstance()->pushMessage(ui::fb::FbOldPlayerCallbackMessage::create(friends, kind));
}

std::string FBInterface::checkInviteUrl(const std::string& site, const CheckInvite& check, const std::string& uid,
                                        const std::string& fbName, int areaId) {
    using shared::UrlEncode;
    return site + kCheckPath + "?requestid=" + UrlEncode(check.requestId) + "&uid=" + UrlEncode(uid) +
           "&username=" + UrlEncode(fbName) + "&fromid=" + UrlEncode(check.fromId) + "&type=" +
           UrlEncode(check.type) + "&serverId=" + std::to_string(areaId);
}

void FBInterface::sendGiftToServer(const char* ids) {
    // The Java side may report a gift before a login or after the session went away.
    if (!dal::gFacebook) {
        engine::log("facebook gift not sent: no game session");
        return;
    }
    dal::gFacebook->sendGift(fbUserName, ids ? ids : "");
}

void FBInterface::checkInvite() {
    engine::Settings* settings = engine::Settings::getInstance();
    const std::string requestId = settings->getString("kx_requestId");
    const std::string fromId = settings->getString("kx_fbid");
    const std::string type = settings->getString("kx_type");
    // All three values are needed. A successful check empties kx_requestId, so later calls stop
    // here.
    if (requestId.empty() || fromId.empty() || type.empty()) return;
    const entities::AreaInfo* area = dal::ServerListLoader::getInstance()->getSelectedAreaInfo();
    if (!area) {
        engine::log("facebook invitation check: no area selected");
        return;
    }
    // A new check replaces one still waiting; only the reference held here is dropped.
    if (pendingCheck) pendingCheck->release();
    pendingCheck = new CheckInvite(requestId, fromId, type);

    engine::HttpRequest* request = engine::HttpRequest::create();
    // Without a character the check still goes out, with an empty uid.
    const std::string uid = dal::gCharacter ? dal::gCharacter->loginUserName : "";
    request->setUrl(checkInviteUrl(area->resUrl, *pendingCheck, uid, fbUserName, area->id));
    // The query carries personal identifiers: only the address without it is logged.
    engine::log("path:%s%s", area->resUrl.c_str(), kCheckPath);
    request->setTag(fromId);
    request->setConnectTimeout(kCheckConnectTimeout);
    request->setUserData(pendingCheck);
    request->setResponseCallback(pendingCheck, &CheckInvite::onResponse);
    engine::HttpClient::getInstance()->send(request);
}

// With no check pending the reply is ignored.
void FBInterface::onCheckInviteBack(bool ok) {
    if (!pendingCheck) return;
    pendingCheck->release();
    pendingCheck = nullptr;
    // After a failure the request id stays stored, so the next checkInvite tries the same
    // invitation again.
    if (ok) engine::Settings::getInstance()->setString("kx_requestId", "");
}

FBInterface* FBInstance() {
    if (!gFB) gFB = new SDKFB();
    return gFB;
}
