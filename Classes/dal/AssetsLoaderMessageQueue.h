#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "engine/Object.h"
#include "entities/AssetsSectionInfo.h"

namespace dal {

class AssetsLoader;

// Carries the asset check's reports and the download workers' progress to the main thread. Any
// thread posts under the one mutex; the main thread's per-frame update applies the file reports
// at the front in one go, then at most one progress or error message.
class AssetsLoaderMessageQueue : public engine::Object {
public:
    enum Type : int32_t { TYPE_CHECK_PROGRESS = 1, TYPE_DOWNLOAD_PROGRESS = 2, TYPE_CHECK_REPORT = 3, TYPE_ERROR = 4 };

    // One file's hash report from the Java side.
    struct Report {
        std::string mod;
        std::string path;
        bool gz = false;
        bool needDownload = false;
        int32_t size = 0;
    };
    struct Message {
        int32_t type = 0;
        int32_t reported = 0;
        int32_t total = 0;
        const entities::AssetsSectionInfo* section = nullptr;
        Report report;
        std::string text;
    };

    // Scheduled for its per-frame update (which ends with the object); reference count 1, held
    // by the caller.
    static AssetsLoaderMessageQueue* create(AssetsLoader* owner);
    // Messages drained after this reach nobody: the loader is gone.
    void detach();

    void sendCheckProgressChangeMessage(int32_t reported, int32_t total);
    void sendDownloadProgressChangeMessage(const entities::AssetsSectionInfo* section);
    void sendCheckReportMessage(Report report, int32_t reported, int32_t total);
    void sendErrorMessage(std::string text);

    void update(float dt) override;

private:
    explicit AssetsLoaderMessageQueue(AssetsLoader* owner) : owner(owner) {}
    void post(Message message);
    bool takeFront(bool reportsOnly, Message& message);
    void apply(const Message& message);

    AssetsLoader* owner;
    std::mutex mutex;
    std::deque<Message> messages;
};

}  // namespace dal
