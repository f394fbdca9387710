/*
 * Redeems a gift code with an HTTP GET to the hub. The caller's callback is wrapped in a
 * VcodeRequest, which takes the reply and also tells how many requests are still unanswered, so
 * this singleton keeps no state of its own.
 */
#include "dal/StatisticServer.h"

#include <string>

#include "GameUtils.h"
#include "dal/HttpGet.h"
#include "dal/ServerListLoader.h"
#include "dal/VcodeRequest.h"
#include "engine/Log.h"
#include "shared/StringUtils.h"

namespace dal {

namespace {

const char* kVcodeTag = "stat_use_vcode";

unsigned selectedAreaId() {
    const entities::AreaInfo* area = ServerListLoader::getInstance()->getSelectedAreaInfo();
    // With no area selected the request still goes out, with server_id=0.
    return area ? area->id : 0;
}

}  // namespace

StatisticServer* StatisticServer::getInstance() {
    static StatisticServer* instance = new StatisticServer();
    return instance;
}

StatisticServer::StatisticServer() = default;

StatisticServer::~StatisticServer() = default;

void StatisticServer::syncActivate() {}

void StatisticServer::syncRegister(const char*, int) {}

bool StatisticServer::isVcodePending() const { return VcodeRequest::unanswered() > 0; }

void StatisticServer::useVcode(const char* code, unsigned int uid, const shared::function<void (RC_vcode)>& callback) {
    unsigned areaId = selectedAreaId();
    // Only the code is escaped: the two ids are decimal digits, but a code with & or = in it would
    // otherwise split the query.
    std::string path = "/stat_use_vcode.php?server_id=" + std::to_string(areaId) +
                       "&uid=" + std::to_string(uid) + "&vcode_value=" + shared::UrlEncode(code);
    // The code and the uid are the player's own: only the area goes to the log.
    engine::log("stat request: /stat_use_vcode.php server_id=%u", areaId);
    HttpGet::send(GameUtils::sharedGameUtils()->getHubSite() + path, kVcodeTag, VcodeRequest::create(callback),
                  &VcodeRequest::onResponse);
}

}  // namespace dal
