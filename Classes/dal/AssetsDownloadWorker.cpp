/*
 * Runs the blocking transfers of one mod on a pthread and reports to the main thread through the
 * message queue. A thread makes passes over the mod's files, and a pass walks the unfinished ones
 * again and again until all are done or fetching ends through a stop or a pause. The running flag
 * decides who may touch the thread handle and the setup, so it has to be claimed before either
 * changes.
 */
#include "dal/AssetsDownloadWorker.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "dal/AssetsLoaderMessageQueue.h"
#include "dal/DownloadFile.h"
#include "engine/Log.h"

namespace dal {

namespace {

constexpr size_t kBufferSize = 4096;
// Failures in a row before the player is told.
constexpr int kFailuresBeforeNotice = 20;
constexpr auto kProgressInterval = std::chrono::milliseconds(200);
// The longest single sleep of a retry wait, and so roughly the longest delay before a stop is
// noticed there.
constexpr auto kStopPoll = std::chrono::milliseconds(20);

// snprintf cuts the text at 511 characters, so a very long path shortens the notice instead of
// overrunning the buffer.
std::string failureNotice(const std::string& path, int code) {
    char text[512];
    std::snprintf(text, sizeof text, "download [%s] fail, rc=%d, please check networking!", path.c_str(), code);
    return text;
}

}  // namespace

AssetsDownloadWorker::AssetsDownloadWorker(entities::AssetsMod& mod, const std::atomic<bool>& stop)
    : mod(mod), stop(stop) {}

// The join comes first because the thread posts to the queue until its end.
AssetsDownloadWorker::~AssetsDownloadWorker() {
    joinThread();
    if (setup.queue) setup.queue->release();
}

bool AssetsDownloadWorker::claim() {
    bool expected = false;
    return running.compare_exchange_strong(expected, true);
}

void AssetsDownloadWorker::joinThread() {
    if (!threadStarted) return;
    pthread_join(thread, nullptr);
    threadStarted = false;
}

// Holding the claim during the join keeps start and the thread itself from taking the mod. Also
// succeeds when no thread was ever started.
bool AssetsDownloadWorker::reap() {
    if (!claim()) return false;
    joinThread();
    running.store(false);
    return true;
}

bool AssetsDownloadWorker::start(const Setup& next) {
    if (!claim()) return false;
    // A previous thread may have ended without being joined. It must be joined before its handle
    // and the setup it read are overwritten.
    joinThread();
    // Retain before release: on a restart both are usually the same queue, and releasing first
    // could drop its last reference.
    next.queue->retain();
    if (setup.queue) setup.queue->release();
    setup = next;
    if (pthread_create(&thread, nullptr, &AssetsDownloadWorker::threadMain, this) != 0) {
        engine::log("cannot start the download thread of %s", mod.name.c_str());
        // threadStarted is still false here, so nothing will try to join the thread that was not
        // created, and a later start can try again.
        running.store(false);
        return false;
    }
    threadStarted = true;
    return true;
}

void* AssetsDownloadWorker::threadMain(void* self) {
    static_cast<AssetsDownloadWorker*>(self)->run();
    return nullptr;
}

void AssetsDownloadWorker::run() {
    unsigned char buffer[kBufferSize];
    for (;;) {
        runPass(buffer);
        setup.queue->sendDownloadProgressChangeMessage(mod.section);
        // The flag is cleared before the state is looked at. A resume that came earlier had its
        // start refused but is seen by shouldGoOn; one that comes later can claim the mod itself.
        // Checking first would leave a gap in which a resume is lost.
        running.store(false);
        // A section resumed while this pass was ending goes on here, unless the main thread
        // has claimed the mod in the meantime.
        if (!shouldGoOn() || !claim()) return;
    }
}

bool AssetsDownloadWorker::shouldGoOn() const {
    if (stop.load() || mod.section->state.load() != entities::AssetsSectionInfo::STATE_DOWNLOADING) return false;
    for (const auto& entry : mod.files)
        if (!entry.second->done.load()) return true;
    return false;
}

// The failure count and the time of the last progress message outlive a single walk, so restarting
// after a failed file does not reset them.
void AssetsDownloadWorker::runPass(unsigned char* buffer) {
    auto remembered = std::chrono::system_clock::now();
    int failures = 0;
    while (!walkFiles(buffer, failures, remembered)) {
    }
}

bool AssetsDownloadWorker::walkFiles(unsigned char* buffer, int& failures,
                                     std::chrono::system_clock::time_point& remembered) {
    for (const auto& entry : mod.files) {
        entities::AssetsMod::FileInfo& file = *entry.second;
        if (file.done.load()) continue;
        if (!isFetching()) return true;
        // After a failure the walk ends either way: true finishes the pass because fetching was
        // stopped or paused, false makes runPass start over from the first unfinished file.
        if (!downloadOne(file, buffer, failures)) return !isFetching();
        postProgressWhenDue(remembered);
    }
    return true;
}

bool AssetsDownloadWorker::isFetching() const {
    return !stop.load() && mod.section->state.load() != entities::AssetsSectionInfo::STATE_PAUSED;
}

bool AssetsDownloadWorker::downloadOne(entities::AssetsMod::FileInfo& file, unsigned char* buffer,
                                       int& failures) {
    DownloadFile download(file, buffer, kBufferSize, stop);
    download.setSection(mod.section);
    download.setStallTime(setup.stallTime.count());
    int code = download.execute(setup.saveDir, setup.base);
    if (code == DownloadFile::ERROR_NONE) {
        mod.addDownloaded(static_cast<uint32_t>(file.size));
        file.done.store(true);
        return true;
    }
    // A stop or a pause ended the transfer: not a failure of the file.
    if (!isFetching()) return false;
    sleepUnlessStopped(setup.retryDelay);
    engine::log("download network fail, retry=%d", ++failures);
    // The 21st counted failure posts the notice and the count restarts at 0, so the next notice
    // needs another 21.
    if (failures > kFailuresBeforeNotice) {
        setup.queue->sendErrorMessage(failureNotice(file.path, code));
        failures = 0;
    }
    return false;
}

void AssetsDownloadWorker::postProgressWhenDue(std::chrono::system_clock::time_point& remembered) {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    auto now = std::chrono::system_clock::now();
    // Posts when the clock second has changed or more than 200 ms have passed. From 10.95 s to
    // 11.01 s is only 60 ms but a new second, so it posts; from 10.10 s to 10.25 s it does not.
    bool otherSecond = duration_cast<seconds>(now.time_since_epoch()) !=
                       duration_cast<seconds>(remembered.time_since_epoch());
    if (!otherSecond && now - remembered <= kProgressInterval) return;
    setup.queue->sendDownloadProgressChangeMessage(mod.section);
    remembered = now;
}

// Sleeps in slices, the last one cut to the time left: a delay of 50 ms becomes about 20, 20 and
// 10 ms. The steady clock keeps changes of the system time from stretching the wait.
void AssetsDownloadWorker::sleepUnlessStopped(std::chrono::milliseconds delay) const {
    auto end = std::chrono::steady_clock::now() + delay;
    while (!stop.load() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kStopPoll, end - std::chrono::steady_clock::now()));
}

}  // namespace dal
