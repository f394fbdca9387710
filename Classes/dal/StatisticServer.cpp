#include "dal/StatisticServer.h"

#include <cstdlib>
#include <string>

#include "GameUtils.h"
#include "dal/HttpGet.h"
#include "dal/ServerListLoader.h"
#include "dal/StatisticServerImpl.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "shared/StringUtils.h"

namespace dal {

namespace {

const char* kVcodeTag = "stat_use_vcode";

unsigned selectedAreaId() {
    const entities::AreaInfo* area = ServerListLoader::getInstance()->getSelectedAreaInfo();
    return area ? area->id : 0;
}

}  // namespace

StatisticServer* StatisticServer::getInstance() {
    static StatisticServer* instance = new StatisticServer();
    return instance;
}

StatisticServer::StatisticServer() : impl(new StatisticServerImpl()) {}

StatisticServer::~StatisticServer() { impl->release(); }

void StatisticServer::syncActivate() {}

void StatisticServer::syncRegister(const char*, int) {}

void StatisticServer::useVcode(const char* code, unsigned int uid, const shared::function<void (RC_vcode)>& callback) {
    impl->vcodeEvent.once(callback);
    unsigned areaId = selectedAreaId();
    std::string path = "/stat_use_vcode.php?server_id=" + std::to_string(areaId) +
                       "&uid=" + std::to_string(uid) + "&vcode_value=" + shared::UrlEncode(code);
    // The code and the uid are the player's own: only the area goes to the log.
    engine::log("stat request: /stat_use_vcode.php server_id=%u", areaId);
    HttpGet::send(GameUtils::sharedGameUtils()->getHubSite() + path, kVcodeTag, impl,
                  &StatisticServerImpl::onStatResponse);
}

void StatisticServerImpl::onStatResponse(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || response->getResponseCode() != 200) return;
    if (response->getRequest()->getTag() != kVcodeTag) return;
    const std::vector<char>& body = response->getResponseData();
    vcodeEvent.trigger(std::atoi(std::string(body.begin(), body.end()).c_str()));
    engine::log("stat use_vcode success!");
}

}  // namespace dal
