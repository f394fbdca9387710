#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dal/ReplyTarget.h"
#include "entities/AreaInfo.h"
#include "shared/Event.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace dal {

class ServerListLoaderImpl;

// Fetches the hub's list of areas, keeps those of the app's version and selects one.
class ServerListLoader {
public:
    static ServerListLoader* getInstance();
    static ServerListLoader* instanceIfExists();
    static void destroyInstance();

    // Up to five attempts, alternating the hubs after failures; a later load starts afresh.
    void load();
    const entities::AreaInfo* findAreaInfoByUqid(unsigned int uqid) const;
    const entities::AreaInfo* getSelectedAreaInfo() const;
    void autoSelectArea();
    void saveRecentlyArea();
    std::vector<entities::AreaInfo> getRecentlyAreaList() const;

    const std::vector<entities::AreaInfo>& getAreas() const { return areas; }
    uint32_t getSelectedUqid() const { return selectedUqid; }
    void setSelectedUqid(uint32_t uqid) { selectedUqid = uqid; }
    bool isLoading() const { return loading; }

    // The areas of an area-list document that suit appVersion, highest id first; false when
    // the bytes are not XML.
    static bool readAreaList(const char* data, size_t size, const shared::VersionInfo& appVersion,
                             std::vector<entities::AreaInfo>& out);

    shared::Event<void ()> listLoadedEvent;
    shared::Event<void ()> areaSelectedEvent;

private:
    friend class ReplyTarget<ServerListLoader>;
    ServerListLoader();
    ~ServerListLoader();
    void onReply(engine::HttpResponse* response);
    void request();
    void onLoadFailed(int code);

    ServerListLoaderImpl* impl;
    std::vector<entities::AreaInfo> areas;
    uint32_t selectedUqid = 0;
    bool loading = false;
    // Failed attempts of the current load; drives the hub switching and the toast.
    int failures = 0;
};

}  // namespace dal
