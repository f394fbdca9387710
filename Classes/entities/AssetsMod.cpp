/*
 * Keeps the byte and file counters of a mod and its section in step. A present file adds to the
 * downloaded and total bytes at once; one to fetch adds to the total now and to the downloaded
 * bytes in addDownloaded.
 */
#include "entities/AssetsMod.h"

namespace entities {

void AssetsMod::listFile(const std::string& path, const std::string& hash) { listed[path] = hash; }

void AssetsMod::appendFile(bool needDownload, const std::string& path, int32_t size, bool gz) {
    const uint32_t bytes = static_cast<uint32_t>(size);
    if (needDownload) {
        // A repeated report leaves before any counter moves, so one path is counted once in
        // filesToFetch.
        if (files.count(path)) return;
        files.emplace(path, std::make_unique<FileInfo>(path, size, gz, listed[path]));
        filesToFetch.fetch_add(1);
        section->addFileToFetch();
    } else {
        bytesDownloaded.fetch_add(bytes);
        section->bytesDownloaded.fetch_add(bytes);
    }
    bytesTotal.fetch_add(bytes);
    section->bytesTotal.fetch_add(bytes);
}

void AssetsMod::addDownloaded(uint32_t bytes) {
    bytesDownloaded.fetch_add(bytes);
    filesToFetch.fetch_sub(1);
    section->addDownloaded(bytes);
}

}  // namespace entities
