#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>

#include "dal/StreamInflater.h"
#include "entities/AssetsMod.h"
#include "shared/Sha1.h"

namespace dal {

// One asset file download on a worker thread: streamed to a temporary file (inflated on the way
// when the site stores it compressed) and renamed into place only when it is whole and matches
// the manifest's hash, so a failed download never replaces a good copy.
class DownloadFile {
public:
    enum Error {
        ERROR_NONE = 0,
        ERROR_OPEN = 1,
        ERROR_TRANSFER = 2,
        ERROR_WRITE = 3,
        ERROR_INFLATE = 4,
        ERROR_INFLATE_SETUP = 5,
        ERROR_MISMATCH = 6,  // cut off, or not the listed content
    };

    // A connection not made within this time fails the file.
    static constexpr long kConnectTimeoutSeconds = 15;
    // A transfer slower than this for the stall time has stalled and fails the file.
    static constexpr long kLowSpeedBytesPerSecond = 64;
    static constexpr long kStallSeconds = 30;

    // The buffer is the worker's, shared by its downloads; stop aborts a transfer in progress.
    DownloadFile(const entities::AssetsMod::FileInfo& file, unsigned char* buffer, size_t bufferSize,
                 const std::atomic<bool>& stop);
    // A pause of this section also aborts the transfer; libcurl looks at least once a second.
    void setSection(const entities::AssetsSectionInfo* pausable) { section = pausable; }
    void setStallTime(long seconds) { stallSeconds = seconds; }
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    int execute(const std::string& saveDir, const std::string& base);

private:
    static size_t onWrite(char* data, size_t size, size_t count, void* self);
    static int onTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    bool shouldAbort() const;
    int open(const std::string& saveDir);
    int transfer(const std::string& url);
    int commit(const std::string& target);
    bool writeOut(const unsigned char* data, size_t size);
    size_t receive(const unsigned char* data, size_t size);

    const entities::AssetsMod::FileInfo& file;
    FILE* output = nullptr;
    std::string temporaryPath;
    int error = ERROR_NONE;
    StreamInflater inflater;
    shared::Sha1 digest;
    const std::atomic<bool>& stop;
    const entities::AssetsSectionInfo* section = nullptr;
    long stallSeconds = kStallSeconds;
};

}  // namespace dal
