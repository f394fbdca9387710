/*
 * Records each requested message box with the current frame number and writes it to the log,
 * without displaying anything. The records are shared by all threads under one lock.
 */
#include "engine/MessageBox.h"

#include <mutex>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::mutex& recordLock() {
    static std::mutex lock;
    return lock;
}

std::vector<ShownMessageBox>& records() {
    static std::vector<ShownMessageBox> shown;
    return shown;
}

}  // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    const Director* director = Director::instanceIfExists();
    // Without a director the frame is recorded as 0.
    const uint64_t frame = director ? director->getFrameCount() : 0;
    {
        // The block ends before the log call, so this lock is never held while the log takes its
        // own.
        std::lock_guard<std::mutex> guard(recordLock());
        records().push_back({text, title, frame});
    }
    log("[message box] %s: %s", title.c_str(), text.c_str());
}

std::vector<ShownMessageBox> shownMessageBoxes() {
    std::lock_guard<std::mutex> guard(recordLock());
    return records();
}

void clearShownMessageBoxes() {
    std::lock_guard<std::mutex> guard(recordLock());
    records().clear();
}

}  // namespace engine
