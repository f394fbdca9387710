/*
 * Updates the game tables from the selected area's site. updateTemplate fetches the version list,
 * compareTemplateVsnFile checks the app version and picks the listed files that differ on disk,
 * and startDownloadTemplate requests those. Replies come back through the impl object to onReply,
 * which inflates them, and on to onTemplateFile, which checks the hash and saves. The set of
 * pending names decides the end: when it empties, the version list itself is written and the asset
 * check starts. A file that fails stays pending, so its update raises failEvent and does not reach
 * that end.
 */
#include "dal/ResourceLoader.h"

#include <algorithm>
#include <memory>
#include <tinyxml2.h>

#include "Device.h"
#include "GameUtils.h"
#include "dal/AssetsLoader.h"
#include "dal/FileSaver.h"
#include "dal/HttpGet.h"
#include "dal/ResourceLoaderImpl.h"
#include "dal/ServerListLoader.h"
#include "engine/Files.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Inflate.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "shared/Sha1.h"
#include "shared/StringUtils.h"

namespace dal {

namespace {

ResourceLoader* gInstance = nullptr;
const char* kVersionList = "/tpl/vsn.xml";
const char* kAssetList = "/tpl/assets.xml";
const char* kTemplateFolder = "/tpl/";
const char* kCompressed = ".gz";

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A path already in the list keeps its place and leaves changed as it was, so repeated updates do
// not stack up duplicates.
void insertFrontOnce(std::vector<std::string>& paths, const std::string& path, bool& changed) {
    if (std::find(paths.begin(), paths.end(), path) != paths.end()) return;
    paths.insert(paths.begin(), path);
    changed = true;
}

}  // namespace

ResourceLoader* ResourceLoader::getInstance() {
    if (!gInstance) gInstance = new ResourceLoader();
    return gInstance;
}

void ResourceLoader::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

ResourceLoader::ResourceLoader() : impl(new ResourceLoaderImpl(this)) {}

// Detach comes before release because a request may still hold the impl object; a reply that comes
// later then finds no owner.
ResourceLoader::~ResourceLoader() {
    impl->detach();
    impl->release();
}

void ResourceLoader::updateTemplate() {
    // Clearing this lets failEvent be raised again, since fail reports just the first failure of
    // an update.
    failed = false;
    listed.clear();
    pending.clear();
    const entities::AreaInfo* area = ServerListLoader::getInstance()->getSelectedAreaInfo();
    resSite = area ? area->resUrl : "";
    cdnSite = area && !area->cdnUrl.empty() ? area->cdnUrl : resSite;
    saveDir = Device::getInstance()->getResourceSaveDir();
    // Names start with a slash, so the folder must not end in one: "/a/res/" becomes "/a/res", and
    // adding "/tpl/vsn.xml" gives a single separator.
    if (!saveDir.empty() && saveDir.back() == '/') saveDir.pop_back();
    if (saveDir.empty()) {
        fail(FAIL_NO_SAVE_DIR);
        return;
    }
    engine::log("resource save path=%s", saveDir.c_str());
    engine::log("resource site=%s, cdn=%s", resSite.c_str(), cdnSite.c_str());
    if (!FileSaver::makeDirectory(saveDir) || !FileSaver::makeDirectory(saveDir + "/tpl"))
        engine::log("create directory fail");
    addToSearchPaths();
    downloadFile(std::string(kVersionList) + kCompressed, false);
}

void ResourceLoader::addToSearchPaths() {
    engine::Files* files = engine::Files::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    bool changed = false;
    // Each insert goes to the front, so when both paths are new the image folder ends up ahead of
    // the save folder.
    insertFrontOnce(paths, saveDir, changed);
    insertFrontOnce(paths, saveDir + "/image", changed);
    if (changed) files->setSearchPaths(paths);
}

void ResourceLoader::downloadFile(const std::string& name, bool) {
    // The name doubles as the request's tag, which is how onReply knows which file a reply belongs
    // to.
    HttpGet::send(resSite + name, name, impl, &ResourceLoaderImpl::onTemplateResponseCallback);
}

void ResourceLoaderImpl::onTemplateResponseCallback(engine::HttpClient*, engine::HttpResponse* response) {
    if (!forward(response)) engine::log("template reply after the loader was destroyed, dropped");
}

void ResourceLoader::onReply(engine::HttpResponse* response) {
    std::string tag = response->getRequest()->getTag();
    // Other downloads in flight are not cancelled by a failure; their replies are still checked
    // and saved.
    if (response->getResponseCode() != 200) {
        engine::log("down load template file:%s fail with code=%d, msg=%s", tag.c_str(),
                    static_cast<int>(response->getResponseCode()), response->getErrorText().c_str());
        fail(static_cast<int>(response->getResponseCode()));
        return;
    }
    const std::vector<char>& body = response->getResponseData();
    if (!endsWith(tag, kCompressed)) {
        onTemplateFile(tag, body.data(), body.size());
        return;
    }
    // Drops the three characters of ".gz", so "/tpl/a.xml.gz" is handled as "/tpl/a.xml", the form
    // used in the version list and in pending.
    std::string name = tag.substr(0, tag.size() - 3);
    unsigned char* raw = nullptr;
    long length = engine::inflateMemory(reinterpret_cast<const unsigned char*>(body.data()), body.size(), &raw);
    // Takes ownership of the inflated buffer before the length is tested, so the early return
    // frees it too.
    std::unique_ptr<unsigned char[]> inflated(raw);
    if (length <= 0) {
        engine::log("unzip %s fail", tag.c_str());
        fail(FAIL_BAD_FILE);
        return;
    }
    onTemplateFile(name, reinterpret_cast<const char*>(inflated.get()), static_cast<size_t>(length));
}

void ResourceLoader::onTemplateFile(const std::string& name, const char* data, size_t size) {
    // Tested before the lookup because the list is not an entry of itself. Its bytes are kept as
    // received and reach the disk only after the files it names.
    if (name == kVersionList) {
        versionList.assign(data, size);
        compareTemplateVsnFile();
        return;
    }
    auto entry = listed.find(name);
    if (entry == listed.end()) {
        engine::log("template %s is not in the version list, dropped", name.c_str());
        return;
    }
    // The hash covers the inflated content, not the .gz body. On a mismatch nothing is written, so
    // the copy already on disk stays as it was.
    if (shared::sha1Hex(data, size) != entry->second.hash) {
        engine::log("template %s does not match its hash, not saved", name.c_str());
        fail(FAIL_BAD_FILE);
        return;
    }
    if (!saveFile(name, data, size)) {
        fail(FAIL_WRITE);
        return;
    }
    if (name == kAssetList) AssetsLoader::setAssetsNeedCheck();
    // A second reply for the same name is saved again but not counted twice.
    if (pending.erase(name) == 0) return;
    ++filesDone;
    // The finish runs before the last progress event: with three files due, listeners get 1 of 3
    // and 2 of 3, then the list is written and the asset check started, then they get 3 of 3.
    if (pending.empty()) onAllTemplateDownloadFinish();
    progressEvent.trigger(filesDone, filesTotal);
}

bool ResourceLoader::readVersionList(const char* data, size_t size, shared::VersionInfo& appVersion,
                                     std::vector<ListedFile>& files) {
    tinyxml2::XMLDocument document;
    if (document.Parse(data, size) != tinyxml2::XML_SUCCESS || !document.RootElement()) return false;
    const tinyxml2::XMLElement* root = document.RootElement();
    appVersion = shared::VersionInfo();
    if (const char* version = root->Attribute("app_vsn")) appVersion.readFromString(version);
    files.clear();
    for (auto* f = root->FirstChildElement("f"); f; f = f->NextSiblingElement("f")) {
        const char* name = f->Attribute("n");
        const char* hash = f->Attribute("h");
        // Sites write the hash in either case; ours is lower-case.
        files.push_back({name ? name : "", shared::toLowerAscii(hash ? hash : ""), f->UnsignedAttribute("s", 0)});
    }
    return true;
}

// Names come from the server and are appended to the save folder, so one that could climb out with
// ".." is refused. "/tpl/a.xml" passes; "/tpl/", "/tpl/../a" and "/image/a" do not. Refusing the
// version list keeps an entry from overwriting it.
bool ResourceLoader::isSafeName(const std::string& name) {
    return name.compare(0, 5, kTemplateFolder) == 0 && name.size() > 5 && name != kVersionList &&
           name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("//") == std::string::npos && name.back() != '/';
}

void ResourceLoader::compareTemplateVsnFile() {
    shared::VersionInfo serverApp;
    std::vector<ListedFile> files;
    if (!readVersionList(versionList.data(), versionList.size(), serverApp, files)) {
        engine::showMessageBox("bad vsn file from server", "Error");
        fail(FAIL_BAD_VERSION_LIST);
        return;
    }
    const shared::VersionInfo& app = GameUtils::sharedGameUtils()->getVersionInfo();
    // Only major and minor must agree. With app 1.4, a list for 1.5 stops here, before any file is
    // listed or requested.
    if (serverApp.major != app.major || serverApp.minor != app.minor) {
        fail(FAIL_APP_VERSION);
        return;
    }
    for (ListedFile& file : files) {
        if (!isSafeName(file.name)) {
            engine::log("refused template name in version list: %s", file.name.c_str());
            continue;
        }
        // The name is put in pending before the entry is moved into listed, as the move empties
        // it. For a name listed twice, the later entry's hash is the one checked, and the file is
        // requested once.
        if (shared::isFileChange(saveDir + file.name, file.hash, file.size)) pending.insert(file.name);
        listed[file.name] = std::move(file);
    }
    startDownloadTemplate();
}

void ResourceLoader::startDownloadTemplate() {
    filesDone = 0;
    filesTotal = static_cast<int>(pending.size());
    engine::log("start download, total=%lu", static_cast<unsigned long>(pending.size()));
    if (pending.empty()) {
        onAllTemplateDownloadFinish();
        // Listeners see a complete bar here although the done and total counts are both 0.
        progressEvent.trigger(100, 100);
        return;
    }
    // Replies must arrive after this loop has ended, because onTemplateFile erases from the set
    // being walked.
    for (const std::string& name : pending) downloadFile(name + kCompressed, false);
}

bool ResourceLoader::saveFile(const std::string& name, const char* data, size_t size) {
    return isSafeName(name) && FileSaver::makeParentDirectories(saveDir, name) &&
           FileSaver::writeWhole(saveDir + name, data, size);
}

void ResourceLoader::onAllTemplateDownloadFinish() {
    std::string path = saveDir + kVersionList;
    // A failed write is only logged; the asset check goes ahead all the same.
    if (!FileSaver::writeWhole(path, versionList.data(), versionList.size()))
        engine::log("write vsn file={%s} fail!", path.c_str());
    versionList.clear();
    AssetsLoader::getInstance()->checkAssets();
}

void ResourceLoader::fail(int code) {
    if (failed) return;
    failed = true;
    failEvent.trigger(code);
}

}  // namespace dal
