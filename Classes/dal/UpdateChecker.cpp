/*
 * Asks the hub for the latest version and keeps the answer for the caller. check clears the last
 * answer and sends the request, the reply reaches UpdateCheckerImpl, and onReply hands a body with
 * status 200 to readReply, which parses the XML, sets done and triggers checkDoneEvent. Until then
 * shouldUpgrade stays false.
 */
#include "dal/UpdateChecker.h"

#include <string>
#include <tuple>
#include <tinyxml2.h>

#include "Device.h"
#include "GameUtils.h"
#include "dal/HttpGet.h"
#include "dal/UpdateCheckerImpl.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "shared/StringUtils.h"

namespace dal {

namespace {

UpdateChecker* gInstance = nullptr;

std::string textAttribute(const tinyxml2::XMLElement* element, const char* name) {
    // Attribute gives null for a missing attribute, and a std::string must not be built from null.
    const char* value = element->Attribute(name);
    return value ? value : "";
}

bool isNewer(const shared::VersionInfo& a, const shared::VersionInfo& b) {
    return std::tie(a.major, a.minor, a.patch, a.build) > std::tie(b.major, b.minor, b.patch, b.build);
}

}  // namespace

UpdateChecker* UpdateChecker::getInstance() {
    if (!gInstance) gInstance = new UpdateChecker();
    return gInstance;
}

void UpdateChecker::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

UpdateChecker::UpdateChecker() : impl(new UpdateCheckerImpl(this)) {}

UpdateChecker::~UpdateChecker() {
    // release gives up only this object's reference, so impl must first be cut off from the
    // checker in case something else still holds it.
    impl->detach();
    impl->release();
}

void UpdateChecker::check(const std::string& sdkName) {
    // latestVersion keeps its old value, but with done false shouldUpgrade does not look at it.
    done = false;
    force = false;
    newsList.clear();
    downloadUrl.clear();
    message.clear();
    GameUtils* config = GameUtils::sharedGameUtils();
    std::string path = "/check_update.php?sdk=" + shared::UrlEncode(sdkName) +
                       "&vsn=" + shared::UrlEncode(config->getVersionInfo().toWellFormatString()) +
                       "&channel_code=" + shared::UrlEncode(config->getChannelCode()) +
                       "&package=" + shared::UrlEncode(Device::getInstance()->getPackageName());
    HttpGet::send(config->getHubSite() + path, "check_update", impl, &UpdateCheckerImpl::onCheckUpdateResponse);
}

void UpdateCheckerImpl::onCheckUpdateResponse(engine::HttpClient*, engine::HttpResponse* response) {
    forward(response);
}

void UpdateChecker::onReply(engine::HttpResponse* response) {
    // A failed request leaves done false and triggers no event.
    if (!response || response->getResponseCode() != 200) return;
    const std::vector<char>& body = response->getResponseData();
    // The body has no terminating zero, hence the explicit length.
    engine::log("check update resp: %.*s", static_cast<int>(body.size()), body.data());
    readReply(body.data(), body.size());
}

void UpdateChecker::readReply(const char* data, size_t size) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = nullptr;
    if (document.Parse(data, size) == tinyxml2::XML_SUCCESS) root = document.RootElement();
    // A reply that cannot be parsed still counts as done; downloadUrl is empty since check, so no
    // upgrade is offered.
    if (!root) {
        engine::showMessageBox("parse check update fail", "Error");
    } else {
        latestVersion = shared::VersionInfo();
        latestVersion.readFromString(textAttribute(root, "latest"));
        downloadUrl = textAttribute(root, "url");
        force = root->BoolAttribute("force", false);
        message = textAttribute(root, "msg");
        const tinyxml2::XMLElement* news = root->FirstChildElement("news");
        // A missing news element gives no items, and an item without text gets an empty one.
        for (auto* item = news ? news->FirstChildElement("item") : nullptr; item;
             item = item->NextSiblingElement("item"))
            newsList.push_back({textAttribute(item, "t"), item->GetText() ? item->GetText() : ""});
    }
    done = true;
    checkDoneEvent.trigger();
}

bool UpdateChecker::shouldUpgrade(const shared::VersionInfo& appVersion) const {
    return done && !downloadUrl.empty() && isNewer(latestVersion, appVersion);
}

}  // namespace dal
