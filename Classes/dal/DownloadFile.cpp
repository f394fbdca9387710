/*
 * Downloads one asset through libcurl into a temporary file and moves it to its final name after
 * checking it. execute runs open, transfer and commit in that order and stops at the first
 * failure. During the transfer libcurl calls back into receive, which passes plain or inflated
 * bytes to writeOut, where they are hashed and written. A callback can only tell libcurl to stop,
 * so it leaves the precise cause in error for transfer to return.
 */
#include "dal/DownloadFile.h"

#include "dal/FileSaver.h"
#include "engine/Log.h"
#include "shared/StringUtils.h"

namespace dal {

namespace {

const char* kTemporarySuffix = ".download~";

}  // namespace

DownloadFile::DownloadFile(const entities::AssetsMod::FileInfo& file, unsigned char* buffer, size_t bufferSize,
                           const std::atomic<bool>& stop)
    : file(file), inflater(buffer, bufferSize), stop(stop) {}

// The file is closed before it is removed. commit empties temporaryPath after its rename, so only
// an unfinished download is deleted here.
DownloadFile::~DownloadFile() {
    if (output) std::fclose(output);
    if (!temporaryPath.empty()) std::remove(temporaryPath.c_str());
}

int DownloadFile::execute(const std::string& saveDir, const std::string& base) {
    int result = open(saveDir);
    if (result != ERROR_NONE) return result;
    if (file.gz && !inflater.begin()) return ERROR_INFLATE_SETUP;
    // Only the address gets the suffix: a compressed "a/b.png" is fetched as "a/b.png.gz" but
    // saved as "a/b.png".
    std::string url = base + file.path + (file.gz ? ".gz" : "");
    result = transfer(url);
    if (result != ERROR_NONE) return result;
    result = commit(saveDir + file.path);
    if (result == ERROR_NONE) engine::log("succeed downloading asset: %s", file.path.c_str());
    return result;
}

int DownloadFile::open(const std::string& saveDir) {
    if (!FileSaver::makeDirectory(saveDir) || !FileSaver::makeParentDirectories(saveDir, file.path)) {
        engine::log("create directory for asset %s fail", file.path.c_str());
        return ERROR_OPEN;
    }
    // The temporary file sits beside its target, so the rename in commit stays within one folder.
    temporaryPath = saveDir + file.path + kTemporarySuffix;
    output = std::fopen(temporaryPath.c_str(), "wb");
    if (!output) {
        // Nothing was created, so the destructor must have nothing to remove.
        temporaryPath.clear();
        return ERROR_OPEN;
    }
    return ERROR_NONE;
}

int DownloadFile::transfer(const std::string& url) {
    engine::log("begin download file: %s", url.c_str());
    CURL* curl = curl_easy_init();
    if (!curl) return ERROR_TRANSFER;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DownloadFile::onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // The transfer-info callback draws no meter; it only lets a stop or a pause end the transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &DownloadFile::onTransferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Downloads run on worker threads, where libcurl's signal-based timeouts must not be used.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    // An error page is not the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return ERROR_NONE;
    engine::log("curl return error code=%d", static_cast<int>(code));
    // A failed write or inflate makes libcurl report a general write error; the cause saved by
    // receive takes precedence.
    return error != ERROR_NONE ? error : ERROR_TRANSFER;
}

int DownloadFile::commit(const std::string& target) {
    // Closing flushes buffered bytes, so it can fail even when each write succeeded. The pointer
    // is cleared at once to prevent a second close.
    int closed = std::fclose(output);
    output = nullptr;
    if (closed != 0) return ERROR_WRITE;
    // The hash covers the inflated content, not the compressed bytes sent.
    if ((file.gz && !inflater.finished()) || shared::Sha1::toHex(digest.finish()) != shared::toLowerAscii(file.hash)) {
        engine::log("asset %s is cut off or does not match its hash, not saved", file.path.c_str());
        return ERROR_MISMATCH;
    }
    if (std::rename(temporaryPath.c_str(), target.c_str()) != 0) return ERROR_WRITE;
    temporaryPath.clear();
    return ERROR_NONE;
}

bool DownloadFile::writeOut(const unsigned char* data, size_t size) {
    digest.update(data, size);
    return std::fwrite(data, 1, size, output) == size && !std::ferror(output);
}

// Returning anything but size makes libcurl end the transfer, so 0 signals failure.
size_t DownloadFile::receive(const unsigned char* data, size_t size) {
    if (!file.gz) {
        if (writeOut(data, size)) return size;
        error = ERROR_WRITE;
        return 0;
    }
    StreamInflater::Result result =
        inflater.feed(data, size, [this](const unsigned char* out, size_t length) { return writeOut(out, length); });
    if (result == StreamInflater::RESULT_OK) return size;
    error = result == StreamInflater::RESULT_CORRUPT ? ERROR_INFLATE : ERROR_WRITE;
    return 0;
}

size_t DownloadFile::onWrite(char* data, size_t size, size_t count, void* self) {
    return static_cast<DownloadFile*>(self)->receive(reinterpret_cast<const unsigned char*>(data), size * count);
}

int DownloadFile::onTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes libcurl abort.
    return static_cast<DownloadFile*>(self)->shouldAbort() ? 1 : 0;
}

bool DownloadFile::shouldAbort() const {
    return stop.load() || (section && section->state.load() == entities::AssetsSectionInfo::STATE_PAUSED);
}

}  // namespace dal
