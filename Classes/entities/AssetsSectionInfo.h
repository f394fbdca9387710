#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace entities {

// One section of the asset manifest. Download workers add to the counters and move the state
// while the main thread reads them, so all are atomic.
class AssetsSectionInfo {
public:
    // The manifest's section number; 0 is the section needed to play.
    enum Type : int32_t { TYPE_DEFAULT = 0 };
    enum State : int32_t { STATE_TO_FETCH = 0, STATE_PAUSED = 1, STATE_DOWNLOADING = 2, STATE_COMPLETE = 3 };

    explicit AssetsSectionInfo(int32_t type) : type(type) {}
    AssetsSectionInfo(const AssetsSectionInfo&) = delete;
    AssetsSectionInfo& operator=(const AssetsSectionInfo&) = delete;

    // Counted by files, not bytes: a file listed without a size adds nothing to the byte total.
    bool isComplete() const { return filesToFetch.load() == 0; }

    // A file of this section must be fetched.
    void addFileToFetch() {
        filesToFetch.fetch_add(1);
        moveState(STATE_COMPLETE, STATE_TO_FETCH);
    }
    // A fetched file with its bytes; the thread whose file was the last marks the section complete,
    // so concurrent workers neither lose an addition nor miss the completion.
    void addDownloaded(uint32_t bytes) {
        bytesDownloaded.fetch_add(bytes);
        if (filesToFetch.fetch_sub(1) == 1) state.store(STATE_COMPLETE);
    }

    // From one state to another only when the section is still in the first; false otherwise.
    bool moveState(int32_t from, int32_t to) { return state.compare_exchange_strong(from, to); }

    const int32_t type;
    std::string name;
    std::atomic<uint32_t> bytesDownloaded{0};
    std::atomic<uint32_t> bytesTotal{0};
    std::atomic<uint32_t> filesToFetch{0};
    std::atomic<int32_t> state{STATE_COMPLETE};
    // Set when the record is made; the download window hides complete sections that have it.
    bool isNew = true;
    // The server's reward for downloading the section was taken; main thread only.
    bool rewardDrawn = false;
};

}  // namespace entities
