#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dal/ReplyTarget.h"
#include "shared/Event.h"
#include "shared/VersionInfo.h"

namespace engine {
class HttpResponse;
}

namespace dal {

class ResourceLoaderImpl;

// Brings the game tables of the selected area up to date in the resource save folder, which
// goes first on the file search path.
class ResourceLoader {
public:
    // One entry of the version list.
    struct ListedFile {
        std::string name;
        std::string hash;
        uint32_t size = 0;
    };

    // Codes of failEvent besides HTTP status codes.
    enum FailCode {
        FAIL_NO_SAVE_DIR = -200,
        FAIL_APP_VERSION = -2,
        FAIL_WRITE = -3,
        FAIL_BAD_FILE = -4,          // cannot be inflated, or its hash differs from the list
        FAIL_BAD_VERSION_LIST = -5,  // the version list is not XML
    };

    static ResourceLoader* getInstance();
    static void destroyInstance();

    void updateTemplate();
    void downloadFile(const std::string& name, bool flag);
    void compareTemplateVsnFile();
    void startDownloadTemplate();
    void onAllTemplateDownloadFinish();

    // The app version and the files of a version-list document; false when it is not XML.
    static bool readVersionList(const char* data, size_t size, shared::VersionInfo& appVersion,
                                std::vector<ListedFile>& files);
    // A listed name that stays inside the save folder's "/tpl/" and is not the list itself.
    static bool isSafeName(const std::string& name);

    int getDoneCount() const { return filesDone; }
    int getTotalCount() const { return filesTotal; }
    // Files done and files total of the current update (100 and 100 when nothing was due).
    shared::Event<void (int, int)> progressEvent;
    shared::Event<void (int)> failEvent;

private:
    friend class ReplyTarget<ResourceLoader>;
    ResourceLoader();
    ~ResourceLoader();
    void onReply(engine::HttpResponse* response);
    void onTemplateFile(const std::string& name, const char* data, size_t size);
    bool saveFile(const std::string& name, const char* data, size_t size);
    void addToSearchPaths();
    void fail(int code);

    ResourceLoaderImpl* impl;
    std::string resSite;
    std::string cdnSite;
    std::string saveDir;
    std::map<std::string, ListedFile> listed;
    std::set<std::string> pending;
    int filesDone = 0;
    int filesTotal = 0;
    bool failed = false;
    std::string versionList;
};

}  // namespace dal
