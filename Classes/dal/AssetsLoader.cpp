/*
 * Finds out which asset files are missing and downloads them by section. checkAssets reads the
 * manifest, builds the sections and mods and hands each file to the Java checker, whose reports
 * come back through the message queue and fill the mods. Once the last report has ended the check,
 * startDownload gives each mod of a section its worker. Progress returns through the same queue,
 * and when every section is complete a stored flag makes later checks return early. Apart from
 * postCheckReport, the loader's state belongs to the main thread.
 */
#include "dal/AssetsLoader.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "Device.h"
#include "dal/AssetsDownloadWorker.h"
#include "dal/AssetsManifest.h"
#include "dal/Character.h"
#include "dal/ServerListLoader.h"
#include "engine/Files.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Settings.h"
#include "entities/AreaInfo.h"

namespace dal {

namespace {

AssetsLoader* gInstance = nullptr;
// The queue of the check in progress, for the Java side's reports: the main thread sets and clears
// it, the Java thread posts to it, both under the lock, so a report never reaches a freed queue.
std::mutex gReportLock;
AssetsLoaderMessageQueue* gReportQueue = nullptr;
const char* kAssetsReadyKey = "kx_assets.v30";
const char* kManifestPath = "/tpl/assets.xml";
const char* kCheckerClass = "com/orvik/kx/AssetsChecker";
const char* kAppendFileSignature = "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Z)V";
const char* kSkillMod = "res20-24";
// With 250 files, progress is posted at reports 100, 200 and 250, the last because it equals the
// total.
constexpr int kCheckProgressStep = 100;
constexpr int kDefaultModsFreeLevel = 2;
constexpr int kLateSourcesLevel = 20;

// Flushed at once, so the flag does not wait for some later save of the settings.
void storeAssetsReady(bool ready) {
    engine::Settings* settings = engine::Settings::getInstance();
    settings->setBool(kAssetsReadyKey, ready);
    settings->flush();
}

// The template updater's save folder: the device's, without a trailing "/".
std::string saveDirectory() {
    std::string dir = Device::getInstance()->getResourceSaveDir();
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

AssetsLoader* AssetsLoader::getInstance() {
    if (!gInstance) gInstance = new AssetsLoader();
    return gInstance;
}

AssetsLoader* AssetsLoader::instanceIfExists() { return gInstance; }

void AssetsLoader::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

// curl's global setup belongs before any worker thread uses curl, and the constructor runs before
// a worker can exist.
AssetsLoader::AssetsLoader() { curl_global_init(CURL_GLOBAL_DEFAULT); }

// The order matters. The stop flag lets the workers end soon, and clearing them joins their
// threads while the mods and sections they refer to still exist. The queue and curl's global state
// go only when no worker can use them.
AssetsLoader::~AssetsLoader() {
    stopRequested.store(true);
    workers.clear();
    destroyMessageQueue();
    curl_global_cleanup();
}

void AssetsLoader::setAssetsNeedCheck() { storeAssetsReady(false); }

void AssetsLoader::clearCache() { storeAssetsReady(false); }

// Nobody logged in yet counts as level 0.
int AssetsLoader::characterLevel() const { return gCharacter ? gCharacter->selfInfo.level : 0; }

// With no sections listed this is true. That is the case when checkAssets returned early on the
// stored flag, so the gates stay open without a manifest being read.
bool AssetsLoader::isAllAssetsReady() const {
    if (checking) return false;
    for (const entities::AssetsSectionInfo& section : sections)
        if (!section.isComplete()) return false;
    return true;
}

// A mod the manifest did not list counts as ready, so asking for an unknown name does not block a
// screen.
bool AssetsLoader::isModAssetsReady(const std::string& modName) const {
    if (checking) return false;
    auto mod = mods.find(modName);
    return mod == mods.end() || mod->second.isComplete();
}

// Up to level 2 the answer is yes even during a check. Above that the first section of the default
// type decides, and without such a section nothing is held back.
bool AssetsLoader::isDefaultModsReady() const {
    if (characterLevel() <= kDefaultModsFreeLevel) return true;
    if (checking) return false;
    for (const entities::AssetsSectionInfo& section : sections)
        if (section.type == entities::AssetsSectionInfo::TYPE_DEFAULT) return section.isComplete();
    return true;
}

// The gate applies from level 20 on: a character of level 19 passes whatever is missing, one of
// level 20 needs every section complete.
bool AssetsLoader::isRewardQuestSourceReady() const {
    return characterLevel() < kLateSourcesLevel || isAllAssetsReady();
}

bool AssetsLoader::isSkillSourceReady() const {
    return characterLevel() < kLateSourcesLevel || isModAssetsReady(kSkillMod);
}

entities::AssetsSectionInfo* AssetsLoader::findSectionInfo(int32_t type) {
    for (entities::AssetsSectionInfo& section : sections)
        if (section.type == type) return &section;
    return nullptr;
}

entities::AssetsSectionInfo& AssetsLoader::findAndEnsureSectionInfo(int32_t type) {
    if (entities::AssetsSectionInfo* section = findSectionInfo(type)) return *section;
    // sections is a std::list, so adding one does not move the others. Mods, workers and queued
    // messages keep pointers to them.
    return sections.emplace_back(type);
}

entities::AssetsMod* AssetsLoader::findDownloadMod(const std::string& modName) {
    auto mod = mods.find(modName);
    return mod == mods.end() ? nullptr : &mod->second;
}

// The manifest is read from the save folder. A missing file and a parse error both end in the same
// message box and false; the log tells them apart.
bool AssetsLoader::loadManifest(AssetsManifest& manifest) {
    std::string path = saveDirectory() + kManifestPath;
    size_t size = 0;
    std::unique_ptr<unsigned char[]> data(engine::Files::getInstance()->readAll(path, "rb", &size));
    if (data && manifest.parse(reinterpret_cast<const char*>(data.get()), size)) return true;
    engine::log("parse assets svn file error: %s, %s", data ? manifest.errorName().c_str() : "no file",
                data ? manifest.errorText().c_str() : path.c_str());
    engine::showMessageBox("parse assets vsn file fail", "Error");
    return false;
}

// Gives up at the first worker still running and leaves the map as it is; workers already joined
// stay usable, since start accepts them again. Clearing the map on success also removes the
// workers' references to the mods, which checkAssets is about to delete.
bool AssetsLoader::reapWorkers() {
    for (auto& entry : workers)
        if (!entry.second->reap()) return false;
    workers.clear();
    return true;
}

// Call only after reapWorkers has succeeded, because a worker holds a reference to its mod. The
// mods go before the sections they point to.
void AssetsLoader::forgetPacks() {
    // Reports and progress still queued refer to the old lists; they must reach nobody.
    destroyMessageQueue();
    mods.clear();
    sections.clear();
}

void AssetsLoader::checkAssets() {
    engine::log("assets check started");
    if (engine::Settings::getInstance()->getBool(kAssetsReadyKey)) {
        engine::log("asset is ready, no new need download!");
        return;
    }
    // The order of the test matters: while a check runs, the workers are not touched at all.
    if (checking || !reapWorkers()) {
        engine::log("asset check skipped: a check or a download is in progress");
        return;
    }
    AssetsManifest manifest;
    // The old lists are still in place here, so a manifest that cannot be read leaves the previous
    // state intact.
    if (!loadManifest(manifest)) return;
    forgetPacks();
    // The queue must exist before the Java side is started, since postCheckReport drops reports
    // that find none.
    ensureMessageQueue();
    for (const AssetsManifest::Section& listed : manifest.sections) findAndEnsureSectionInfo(listed.no).name = listed.name;
    checking = true;
    int listedFiles = 0;
    for (const AssetsManifest::Mod& listed : manifest.mods) {
        entities::AssetsSectionInfo* section = findSectionInfo(listed.section);
        ENGINE_ASSERT(section, "the mod's section is not listed");
        // A mod name listed twice shares one entry: try_emplace returns the existing mod and the
        // files are added to it. Its section stays the one from the first listing.
        if (section) listedFiles += listModFiles(mods.try_emplace(listed.name, listed.name, section).first->second, listed);
    }
    // doCheck is called only after every file of every mod has been appended.
    if (listedFiles > 0) {
        engine::JavaBridge::callStaticVoid(kCheckerClass, "doCheck", "()V");
        return;
    }
    // No report will come: the check is over.
    checking = false;
    onCheckProgressChange(0, 0);
}

// Registers each file on both sides: in the mod, where applyCheckReport looks the path up, and in
// the Java checker, which hashes it. The returned count tells checkAssets whether any report is to
// be expected.
int AssetsLoader::listModFiles(entities::AssetsMod& mod, const AssetsManifest::Mod& listed) {
    for (const AssetsManifest::File& file : listed.files) {
        mod.listFile(file.path, file.hash);
        engine::JavaBridge::callStaticVoid(kCheckerClass, "appendFile", kAppendFileSignature, listed.name, file.path,
                                           file.size, file.hash, file.gz);
    }
    return static_cast<int>(listed.files.size());
}

void AssetsLoader::postCheckReport(AssetsLoaderMessageQueue::Report report, int reported, int total) {
    // Held until both messages are posted, so destroyMessageQueue cannot release the queue in
    // between.
    std::lock_guard<std::mutex> lock(gReportLock);
    if (!gReportQueue) {
        engine::log("asset report for %s without a check, dropped", report.path.c_str());
        return;
    }
    bool progressDue = reported == total || reported % kCheckProgressStep == 0;
    // The report goes in ahead of the progress message. The final progress is therefore handled
    // after the last report has cleared checking, which onCheckProgressChange needs to find
    // everything ready.
    gReportQueue->sendCheckReportMessage(std::move(report), reported, total);
    if (progressDue) gReportQueue->sendCheckProgressChangeMessage(reported, total);
}

// Reports are matched by mod name and path. One that arrives outside a check, names an unlisted
// file or has a negative size changes nothing.
void AssetsLoader::applyCheckReport(const AssetsLoaderMessageQueue::Report& report, int reported, int total) {
    entities::AssetsMod* mod = checking ? findDownloadMod(report.mod) : nullptr;
    if (!mod || !mod->isListed(report.path) || report.size < 0) {
        engine::log("asset report not in the check: %s %s, dropped", report.mod.c_str(), report.path.c_str());
        return;
    }
    mod->appendFile(report.needDownload, report.path, report.size, report.gz);
    // The last report ends the check; from here on the gates look at the sections and downloads
    // may start.
    if (reported == total) checking = false;
}

void AssetsLoader::ensureMessageQueue() {
    if (messageQueue) return;
    messageQueue = AssetsLoaderMessageQueue::create(this);
    // Only the pointer for the Java thread needs the lock; messageQueue itself is used on the main
    // thread alone.
    std::lock_guard<std::mutex> lock(gReportLock);
    gReportQueue = messageQueue;
}

// Reports are cut off first, under the lock, so no thread is still posting through gReportQueue.
// detach then keeps queued messages from reaching the loader, and release gives up only the
// loader's reference: workers hold their own and may go on posting.
void AssetsLoader::destroyMessageQueue() {
    if (!messageQueue) return;
    {
        std::lock_guard<std::mutex> lock(gReportLock);
        gReportQueue = nullptr;
    }
    messageQueue->detach();
    messageQueue->release();
    messageQueue = nullptr;
}

// Prefers the area's CDN address and falls back to its resource address. Empty when no area is
// selected, which startDownload takes as a reason not to start.
std::string AssetsLoader::downloadBase() const {
    const entities::AreaInfo* area = ServerListLoader::getInstance()->getSelectedAreaInfo();
    if (!area) return "";
    return area->cdnUrl.empty() ? area->resUrl : area->cdnUrl;
}

void AssetsLoader::startDownload(int32_t sectionType) {
    entities::AssetsSectionInfo* section = findSectionInfo(sectionType);
    ENGINE_ASSERT(section, "AssetsLoader startDownload: no such section");
    if (!section || section->isComplete()) return;
    if (checking) {
        engine::log("asset download not started: the check is still running");
        return;
    }
    // Only a section waiting to be fetched or paused goes on. For one already downloading both
    // moves fail, so a second call starts nothing and triggers no event.
    if (!section->moveState(entities::AssetsSectionInfo::STATE_TO_FETCH, entities::AssetsSectionInfo::STATE_DOWNLOADING) &&
        !section->moveState(entities::AssetsSectionInfo::STATE_PAUSED, entities::AssetsSectionInfo::STATE_DOWNLOADING))
        return;
    for (auto& entry : mods)
        if (entry.second.section == section) startDownload(entry.first);
    // Tells listeners about the new state at once, without waiting for a worker's first progress
    // message.
    downloadProgressEvent.trigger(section);
}

void AssetsLoader::startDownload(const std::string& modName) {
    entities::AssetsMod* mod = findDownloadMod(modName);
    if (!mod) return;
    AssetsDownloadWorker::Setup setup;
    setup.base = downloadBase();
    setup.saveDir = saveDirectory();
    if (setup.base.empty() || setup.saveDir.empty()) {
        engine::log("asset download of %s not started: no download site or save folder", modName.c_str());
        return;
    }
    engine::log("cdn site: %s", setup.base.c_str());
    // The queue may be gone by now, for example after stored packs were found complete, so it is
    // created again on demand.
    ensureMessageQueue();
    setup.queue = messageQueue;
    setup.retryDelay = retryDelay;
    setup.stallTime = stallTime;
    // operator[] adds an empty pointer for a new name. An existing worker is reused, which keeps
    // it to one thread per mod.
    std::unique_ptr<AssetsDownloadWorker>& worker = workers[modName];
    if (!worker) worker = std::make_unique<AssetsDownloadWorker>(*mod, stopRequested);
    // The result can be ignored when a thread is still running: the section is already marked as
    // downloading, and that thread goes on with it.
    worker->start(setup);
}

void AssetsLoader::pauseDownload(int32_t sectionType) {
    entities::AssetsSectionInfo* section = findSectionInfo(sectionType);
    ENGINE_ASSERT(section, "AssetsLoader pauseDownload: no such section");
    // Only the state changes here. The workers read it between files and after a failed transfer,
    // and end their pass by themselves.
    if (section)
        section->moveState(entities::AssetsSectionInfo::STATE_DOWNLOADING, entities::AssetsSectionInfo::STATE_PAUSED);
}

// Clearing the workers joins their threads, so this blocks until they have ended. The flag is
// reset afterwards, as every worker started later shares it and would otherwise stop at once. The
// states change last, when no worker is left to act on them.
void AssetsLoader::stopDownloads() {
    stopRequested.store(true);
    workers.clear();
    stopRequested.store(false);
    for (entities::AssetsSectionInfo& section : sections)
        section.moveState(entities::AssetsSectionInfo::STATE_DOWNLOADING, entities::AssetsSectionInfo::STATE_PAUSED);
}

void AssetsLoader::onCheckProgressChange(int reported, int total) {
    // Readiness is stored before the event, so a listener that asks in its handler gets the final
    // answer.
    if (reported == total && isAllAssetsReady()) onAllAssetsReady();
    checkProgressEvent.trigger(reported, total);
}

void AssetsLoader::onDownloadProgressChange(const entities::AssetsSectionInfo* section) {
    if (section->isComplete() && isAllAssetsReady()) onAllAssetsReady();
    downloadProgressEvent.trigger(section);
}

// Reached from a message the queue is just applying. Dropping the queue here also means that
// progress still waiting in it no longer reaches the loader.
void AssetsLoader::onAllAssetsReady() {
    destroyMessageQueue();
    storeAssetsReady(true);
}

// Needs no loader instance and may run on the Java thread; postCheckReport does the locking.
void nativeReportResult(const std::string& modName, const std::string& path, bool gz, bool needDownload, int size,
                        int reported, int total) {
    AssetsLoader::postCheckReport({modName, path, gz, needDownload, size}, reported, total);
}

}  // namespace dal
