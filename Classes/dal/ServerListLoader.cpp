/*
 * Downloads an XML list of areas over HTTP, keeps those that fit the app's version and settles on
 * one of them. A load runs one request at a time; each reply comes back through the impl object to
 * onReply, which retries after choosing the hub again, or stores the list, raises listLoadedEvent
 * and then selects. The selection comes from the area saved in the settings, else from a flagged
 * one. Lookups go by uqid against the stored list, so they find nothing until a reply has been
 * read.
 */
#include "dal/ServerListLoader.h"

#include <algorithm>
#include <string>
#include <tinyxml2.h>

#include "GameUtils.h"
#include "dal/HttpGet.h"
#include "dal/ServerListLoaderImpl.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Settings.h"
#include "shared/StringUtils.h"
#include "ui/TipText.h"

namespace dal {

namespace {

ServerListLoader* gInstance = nullptr;
// Failures 1 to 4 are each followed by another request and the fifth ends the load.
constexpr int kMaxRetriedFailures = 4;
// The comparison is strict, so the toast shows from the fourth failure on.
constexpr int kToastAfterFailures = 3;
constexpr size_t kMaxRecentAreas = 2;
const char* kRecentAreasKey = "kx.arealist";
const char* kDefaultAreaKey = "kx.def_area";

// Attribute gives null for a missing attribute, which must not reach the std::string constructor.
std::string textAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? value : "";
}

entities::AreaInfo readArea(const tinyxml2::XMLElement* element) {
    entities::AreaInfo area;
    area.uqid = element->UnsignedAttribute("uq", 0);
    area.id = static_cast<uint16_t>(element->UnsignedAttribute("id", 0));
    area.name = textAttribute(element, "n");
    area.resUrl = textAttribute(element, "res");
    area.flag = element->IntAttribute("flag", 0);
    area.cdnUrl = textAttribute(element, "cdn");
    // Without a version attribute the area keeps its default version.
    if (const char* version = element->Attribute("vsn")) area.version.readFromString(version);
    const tinyxml2::XMLElement* servers = element->FirstChildElement("fs");
    for (auto* s = servers ? servers->FirstChildElement("s") : nullptr; s; s = s->NextSiblingElement("s"))
        area.frontServers.push_back({textAttribute(s, "ip"), s->IntAttribute("port", 0), 0});
    return area;
}

// Only major and minor have to agree: an area of 2.3.1 suits an app of 2.3.9 but not one of 2.4.1.
// An area whose four numbers are all zero suits every app.
bool suitsApp(const shared::VersionInfo& area, const shared::VersionInfo& app) {
    bool unversioned = area.major == 0 && area.minor == 0 && area.patch == 0 && area.build == 0;
    return unversioned || (area.major == app.major && area.minor == app.minor);
}

// Built anew for each request, so a retry uses the hub site in force at that moment.
std::string areaListUrl() {
    GameUtils* config = GameUtils::sharedGameUtils();
    return config->getHubSite() + "/arealist.php?vsn=" +
           shared::UrlEncode(config->getVersionInfo().toWellFormatString()) +
           "&channel_code=" + shared::UrlEncode(config->getChannelCode()) +
           "&sdk_code=" + std::to_string(config->getSdkCode());
}

}  // namespace

ServerListLoader* ServerListLoader::getInstance() {
    if (!gInstance) gInstance = new ServerListLoader();
    return gInstance;
}

// Creates nothing, unlike getInstance: null before the first use and after destroyInstance.
ServerListLoader* ServerListLoader::instanceIfExists() { return gInstance; }

void ServerListLoader::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

ServerListLoader::ServerListLoader() : impl(new ServerListLoaderImpl(this)) {}

// Detaching comes first, since a request still under way may deliver its reply to impl after the
// loader is gone.
ServerListLoader::~ServerListLoader() {
    impl->detach();
    impl->release();
}

void ServerListLoader::load() {
    // A call during a running load is ignored and leaves its failure count alone.
    if (loading) return;
    failures = 0;
    request();
}

void ServerListLoader::request() {
    loading = true;
    // The reply goes to impl rather than to the loader, because the loader may be destroyed before
    // it arrives.
    HttpGet::send(areaListUrl(), "arealist", impl, &ServerListLoaderImpl::onServerListResponse);
}

void ServerListLoaderImpl::onServerListResponse(engine::HttpClient*, engine::HttpResponse* response) {
    forward(response);
}

void ServerListLoader::onReply(engine::HttpResponse* response) {
    // Cleared before the reply is judged; a retry sets it again in request.
    loading = false;
    int code = response ? static_cast<int>(response->getResponseCode()) : -999;
    if (code != 200) {
        onLoadFailed(code);
        return;
    }
    const std::vector<char>& body = response->getResponseData();
    std::vector<entities::AreaInfo> read;
    // A body that is not XML ends the load without a retry, and the areas already held stay.
    if (!readAreaList(body.data(), body.size(), GameUtils::sharedGameUtils()->getVersionInfo(), read)) {
        engine::showMessageBox("parse server list fail", "Error");
        return;
    }
    areas = std::move(read);
    // Listeners see the new list before an area is selected automatically. One that sets a
    // selection here keeps it, as autoSelectArea leaves a nonzero uqid alone.
    listLoadedEvent.trigger();
    autoSelectArea();
    engine::log("loading serverlist success");
}

void ServerListLoader::onLoadFailed(int code) {
    engine::log("loading server list fail: %d", code);
    ++failures;
    // Passes false after failures 1, 3 and 5 and true after 2 and 4. It must precede request,
    // which reads the hub site for its URL.
    GameUtils::sharedGameUtils()->useBackupHubsite(failures % 2 == 0);
    if (failures > kToastAfterFailures)
        ui::TipText::showStandard(GameUtils::formatLocalized("loading.server_list", "d", code));
    if (failures <= kMaxRetriedFailures) request();
}

bool ServerListLoader::readAreaList(const char* data, size_t size, const shared::VersionInfo& appVersion,
                                    std::vector<entities::AreaInfo>& out) {
    tinyxml2::XMLDocument document;
    if (document.Parse(data, size) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = document.RootElement();
    // Cleared only after a successful parse, so a false return leaves out as it was.
    out.clear();
    for (auto* e = root ? root->FirstChildElement("area") : nullptr; e; e = e->NextSiblingElement("area")) {
        entities::AreaInfo area = readArea(e);
        if (suitsApp(area.version, appVersion)) out.push_back(std::move(area));
    }
    // Areas with equal ids keep their order in the document.
    std::stable_sort(out.begin(), out.end(),
                     [](const entities::AreaInfo& a, const entities::AreaInfo& b) { return a.id > b.id; });
    return true;
}

// The pointer leads into areas and is valid only until a later reply replaces the list.
const entities::AreaInfo* ServerListLoader::findAreaInfoByUqid(unsigned int uqid) const {
    auto found = std::find_if(areas.begin(), areas.end(),
                              [uqid](const entities::AreaInfo& area) { return area.uqid == uqid; });
    return found == areas.end() ? nullptr : &*found;
}

const entities::AreaInfo* ServerListLoader::getSelectedAreaInfo() const {
    return selectedUqid == 0 ? nullptr : findAreaInfoByUqid(selectedUqid);
}

void ServerListLoader::autoSelectArea() {
    if (selectedUqid != 0) return;
    // The default of -1 marks that no area was saved; a saved one counts only if the current list
    // still has it.
    int remembered = engine::Settings::getInstance()->getInteger(kDefaultAreaKey, -1);
    if (remembered >= 0 && findAreaInfoByUqid(static_cast<unsigned>(remembered))) {
        selectedUqid = static_cast<uint32_t>(remembered);
    } else {
        // The list is sorted by falling id, so the flagged area with the highest id wins.
        auto flagged = std::find_if(areas.begin(), areas.end(),
                                    [](const entities::AreaInfo& area) { return area.flag == 1; });
        if (flagged != areas.end()) selectedUqid = flagged->uqid;
    }
    if (selectedUqid != 0) areaSelectedEvent.trigger();
}

void ServerListLoader::saveRecentlyArea() {
    const entities::AreaInfo* selected = getSelectedAreaInfo();
    if (!selected) return;
    engine::Settings* settings = engine::Settings::getInstance();
    std::vector<int> recent = shared::stringSplitToInt(settings->getString(kRecentAreasKey, ""), ',');
    int uqid = static_cast<int>(selected->uqid);
    // Removing the uqid before putting it in front avoids duplicates: saved 7,3 with 3 selected
    // becomes 3,7, and with 5 selected it becomes 5,7,3 and is cut to 5,7.
    recent.erase(std::remove(recent.begin(), recent.end(), uqid), recent.end());
    recent.insert(recent.begin(), uqid);
    if (recent.size() > kMaxRecentAreas) recent.resize(kMaxRecentAreas);
    settings->setInteger(kDefaultAreaKey, uqid);
    settings->setString(kRecentAreasKey, shared::arrayJoin(recent, ','));
    settings->flush();
}

// Returns copies, latest first. Saved uqids that the current list lacks are skipped but stay in
// the settings.
std::vector<entities::AreaInfo> ServerListLoader::getRecentlyAreaList() const {
    std::vector<entities::AreaInfo> recent;
    for (int uqid : shared::stringSplitToInt(engine::Settings::getInstance()->getString(kRecentAreasKey, ""), ','))
        if (const entities::AreaInfo* area = findAreaInfoByUqid(static_cast<unsigned>(uqid))) recent.push_back(*area);
    return recent;
}

}  // namespace dal
