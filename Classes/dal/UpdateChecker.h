#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dal/ReplyTarget.h"
#include "shared/Event.h"
#include "shared/VersionInfo.h"

namespace engine {
class HttpResponse;
}

namespace dal {

class UpdateCheckerImpl;

// One notice of the hub.
struct News {
    std::string title;
    std::string text;
};

// Asks the hub whether a newer client exists and brings its news.
class UpdateChecker {
public:
    static UpdateChecker* getInstance();
    static void destroyInstance();

    // sdkName is the account provider's name ("gps" or "fb").
    void check(const std::string& sdkName);
    // Reads an update-information document into this checker, then marks it done and raises
    // checkDoneEvent; a document that is not XML shows a message box and reads nothing.
    void readReply(const char* data, size_t size);
    // True when a handled reply names a usable newer client: a version above the app's (a
    // missing one reads 0.0.0.0) and a download address. An older hub version never prompts.
    bool shouldUpgrade(const shared::VersionInfo& appVersion) const;

    bool isDone() const { return done; }
    bool isForce() const { return force; }
    const std::string& getDownloadUrl() const { return downloadUrl; }
    const std::string& getMessage() const { return message; }
    const std::vector<News>& getNewsList() const { return newsList; }
    const shared::VersionInfo& getLatestVersion() const { return latestVersion; }

    shared::Event<void ()> checkDoneEvent;

private:
    friend class ReplyTarget<UpdateChecker>;
    UpdateChecker();
    ~UpdateChecker();
    void onReply(engine::HttpResponse* response);

    bool done = false;
    bool force = false;
    std::string downloadUrl;
    std::string message;
    std::vector<News> newsList;
    shared::VersionInfo latestVersion;
    UpdateCheckerImpl* impl;
};

}  // namespace dal
