#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "entities/AssetsSectionInfo.h"

namespace entities {

// One asset pack: the files still to fetch and its byte counters. Its worker thread walks the
// files and adds to the counters while the main thread reads them.
class AssetsMod {
public:
    struct FileInfo {
        FileInfo(std::string path, int32_t size, bool gz, std::string hash)
            : path(std::move(path)), size(size), gz(gz), hash(std::move(hash)) {}

        // The manifest path without ".gz"; begins with "/".
        const std::string path;
        const uint32_t reserved = 0;
        const int32_t size;
        // Stored compressed on the site.
        const bool gz;
        // SHA-1 of the uncompressed file, lower-case hex, from the manifest.
        const std::string hash;
        std::atomic<bool> done{false};
    };

    AssetsMod(std::string name, AssetsSectionInfo* section) : name(std::move(name)), section(section) {}
    AssetsMod(const AssetsMod&) = delete;
    AssetsMod& operator=(const AssetsMod&) = delete;

    // The manifest lists a file with its hash; only listed files may be reported.
    void listFile(const std::string& path, const std::string& hash);
    bool isListed(const std::string& path) const { return listed.count(path) != 0; }

    // One hash report of a listed file: to fetch, or already present.
    void appendFile(bool needDownload, const std::string& path, int32_t size, bool gz);
    // A fetched file counts for the mod and its section.
    void addDownloaded(uint32_t bytes);

    // Every file present: a file listed without a size counts like any other.
    bool isComplete() const { return filesToFetch.load() == 0; }

    std::map<std::string, std::unique_ptr<FileInfo>> files;
    const std::string name;
    std::atomic<uint32_t> bytesDownloaded{0};
    std::atomic<uint32_t> bytesTotal{0};
    std::atomic<uint32_t> filesToFetch{0};
    AssetsSectionInfo* const section;

private:
    std::map<std::string, std::string> listed;
};

}  // namespace entities
