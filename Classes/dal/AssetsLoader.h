#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "dal/AssetsLoaderMessageQueue.h"
#include "dal/AssetsManifest.h"
#include "dal/DownloadFile.h"
#include "entities/AssetsMod.h"
#include "entities/AssetsSectionInfo.h"
#include "shared/Event.h"
#include "shared/function.h"

namespace dal {

class AssetsDownloadWorker;

// The asset packs: the Java side hashes the manifest's files, the missing ones are fetched per
// section with one worker thread per mod, and screens ask whether the modules they need are
// present (the module gate).
class AssetsLoader {
public:
    static AssetsLoader* getInstance();
    static AssetsLoader* instanceIfExists();
    // Stops the workers and waits for them; the application's end.
    static void destroyInstance();

    // A new asset list arrived: the packs must be checked again at the next start.
    static void setAssetsNeedCheck();
    static void clearCache();

    bool isAllAssetsReady() const;
    bool isModAssetsReady(const std::string& modName) const;
    bool isDefaultModsReady() const;
    bool isRewardQuestSourceReady() const;
    bool isSkillSourceReady() const;
    bool isChecking() const { return checking; }

    void checkAssets();
    entities::AssetsSectionInfo* findSectionInfo(int32_t type);
    entities::AssetsSectionInfo& findAndEnsureSectionInfo(int32_t type);
    entities::AssetsMod* findDownloadMod(const std::string& modName);
    const std::list<entities::AssetsSectionInfo>& getSections() const { return sections; }

    void startDownload(int32_t sectionType);
    void startDownload(const std::string& modName);
    void pauseDownload(int32_t sectionType);
    // Ends every transfer in progress and waits for the workers; sections that were downloading
    // are left paused.
    void stopDownloads();

    void onCheckProgressChange(int reported, int total);
    void onDownloadProgressChange(const entities::AssetsSectionInfo* section);
    void onAllAssetsReady();
    void destroyMessageQueue();

    // Called on any thread with one hash report; it takes effect on the main thread, in order.
    // It touches no loader: a report without a check in progress is dropped.
    static void postCheckReport(AssetsLoaderMessageQueue::Report report, int reported, int total);
    // Main thread: one hash report.
    void applyCheckReport(const AssetsLoaderMessageQueue::Report& report, int reported, int total);

    // The wait between failed attempts (1 s).
    void setRetryDelay(std::chrono::milliseconds delay) { retryDelay = delay; }
    // How long a transfer may stay below the low-speed limit before it fails.
    void setStallTime(std::chrono::seconds time) { stallTime = time; }

    shared::Event<void (int, int)> checkProgressEvent;
    shared::Event<void (const entities::AssetsSectionInfo*)> downloadProgressEvent;

private:
    AssetsLoader();
    ~AssetsLoader();
    bool loadManifest(AssetsManifest& manifest);
    bool reapWorkers();
    void forgetPacks();
    int listModFiles(entities::AssetsMod& mod, const AssetsManifest::Mod& listed);
    void ensureMessageQueue();
    std::string downloadBase() const;
    int characterLevel() const;

    bool checking = false;
    AssetsLoaderMessageQueue* messageQueue = nullptr;
    std::map<std::string, entities::AssetsMod> mods;
    std::list<entities::AssetsSectionInfo> sections;
    std::map<std::string, std::unique_ptr<AssetsDownloadWorker>> workers;
    std::atomic<bool> stopRequested{false};
    std::chrono::milliseconds retryDelay{1000};
    std::chrono::seconds stallTime{DownloadFile::kStallSeconds};
};

// One hash report of the Java side's asset check.
void nativeReportResult(const std::string& modName, const std::string& path, bool gz, bool needDownload, int size,
                        int reported, int total);

}  // namespace dal
