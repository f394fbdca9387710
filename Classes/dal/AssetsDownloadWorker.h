#pragma once

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <string>

#include "dal/DownloadFile.h"
#include "entities/AssetsMod.h"

namespace dal {

class AssetsLoaderMessageQueue;

// The download thread of one mod: at most one runs per mod at a time. It touches only its mod,
// the mod's section counters and state, and the message queue it posts progress to. The thread
// is created and joined on the main thread only.
class AssetsDownloadWorker {
public:
    // What a thread needs from the main thread, copied at its start.
    struct Setup {
        std::string saveDir;
        std::string base;
        AssetsLoaderMessageQueue* queue = nullptr;
        std::chrono::milliseconds retryDelay{1000};
        std::chrono::seconds stallTime{DownloadFile::kStallSeconds};
    };

    AssetsDownloadWorker(entities::AssetsMod& mod, const std::atomic<bool>& stop);
    // Joins the thread; the stop flag must be set first when it may still be downloading.
    ~AssetsDownloadWorker();
    AssetsDownloadWorker(const AssetsDownloadWorker&) = delete;
    AssetsDownloadWorker& operator=(const AssetsDownloadWorker&) = delete;

    // Starts a thread unless one is running; a running one picks a resumed section up itself.
    bool start(const Setup& setup);
    // Joins a thread that has ended; false while one runs.
    bool reap();
    bool isRunning() const { return running.load(); }

private:
    static void* threadMain(void* self);
    void run();
    void runPass(unsigned char* buffer);
    // One walk over the files not yet done; false when a file failed and the walk starts again.
    bool walkFiles(unsigned char* buffer, int& failures, std::chrono::system_clock::time_point& remembered);
    // Neither stopped nor paused.
    bool isFetching() const;
    bool downloadOne(entities::AssetsMod::FileInfo& file, unsigned char* buffer, int& failures);
    void postProgressWhenDue(std::chrono::system_clock::time_point& remembered);
    bool shouldGoOn() const;
    bool claim();
    void joinThread();
    void sleepUnlessStopped(std::chrono::milliseconds delay) const;

    entities::AssetsMod& mod;
    const std::atomic<bool>& stop;
    // True from a thread's start until it ends; taken by compare-and-swap so that the main thread
    // and an ending thread never both believe they own the mod.
    std::atomic<bool> running{false};
    bool threadStarted = false;
    pthread_t thread{};
    Setup setup;
};

}  // namespace dal
