/*
 * Moves events from worker and Java threads to the main thread in the order they were posted. The
 * send methods wrap their arguments in a message and append it under the mutex; update takes
 * messages out and apply calls the loader. The lock is released before a message is applied, so a
 * handler may post again or drop the queue without a deadlock.
 */
#include "dal/AssetsLoaderMessageQueue.h"

#include "dal/AssetsLoader.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"

namespace dal {

AssetsLoaderMessageQueue* AssetsLoaderMessageQueue::create(AssetsLoader* owner) {
    auto* queue = new AssetsLoaderMessageQueue(owner);
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(queue, 0, false);
    return queue;
}

void AssetsLoaderMessageQueue::detach() { owner = nullptr; }

void AssetsLoaderMessageQueue::post(Message message) {
    std::lock_guard<std::mutex> lock(mutex);
    messages.push_back(std::move(message));
}

void AssetsLoaderMessageQueue::sendCheckProgressChangeMessage(int32_t reported, int32_t total) {
    post({TYPE_CHECK_PROGRESS, reported, total, nullptr, {}, {}});
}

void AssetsLoaderMessageQueue::sendDownloadProgressChangeMessage(const entities::AssetsSectionInfo* section) {
    post({TYPE_DOWNLOAD_PROGRESS, 0, 0, section, {}, {}});
}

void AssetsLoaderMessageQueue::sendCheckReportMessage(Report report, int32_t reported, int32_t total) {
    post({TYPE_CHECK_REPORT, reported, total, nullptr, std::move(report), {}});
}

void AssetsLoaderMessageQueue::sendErrorMessage(std::string text) {
    post({TYPE_ERROR, 0, 0, nullptr, {}, std::move(text)});
}

// With reportsOnly set, a message of another type stays at the front, so no report overtakes a
// progress message posted before it.
bool AssetsLoaderMessageQueue::takeFront(bool reportsOnly, Message& message) {
    std::lock_guard<std::mutex> lock(mutex);
    if (messages.empty() || (reportsOnly && messages.front().type != TYPE_CHECK_REPORT)) return false;
    message = std::move(messages.front());
    messages.pop_front();
    return true;
}

void AssetsLoaderMessageQueue::update(float) {
    // The scheduler holds the queue during this call, so a handler may drop the loader's reference.
    Message message;
    while (takeFront(true, message)) apply(message);
    // Reports are cheap and drained together, while other messages take one frame each. Two
    // reports, a progress message and a third report need two frames: the first applies both
    // reports and the progress, the second the last report.
    if (takeFront(false, message)) apply(message);
}

void AssetsLoaderMessageQueue::apply(const Message& message) {
    // Errors need no owner, so they are shown even after detach.
    if (message.type == TYPE_ERROR) {
        engine::showMessageBox(message.text, "error");
        return;
    }
    // Tested for each message, because a handler can detach the queue in the middle of an update,
    // as the loader does once all assets are ready.
    if (!owner) return;
    switch (message.type) {
        case TYPE_CHECK_REPORT:
            owner->applyCheckReport(message.report, message.reported, message.total);
            break;
        case TYPE_CHECK_PROGRESS:
            owner->onCheckProgressChange(message.reported, message.total);
            break;
        case TYPE_DOWNLOAD_PROGRESS:
            owner->onDownloadProgressChange(message.section);
            break;
    }
}

}  // namespace dal
