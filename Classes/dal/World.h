#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "dal/ComponentBase.h"
#include "shared/function.h"

namespace client {
class PacketIn;
}

namespace entities {
class PlayerPublicInfo;
}

namespace dal {

// Public records of other players by (uid, area), fetched from the server when stale.
class World : public ComponentBase {
public:
    using QueryCallback = shared::function<void(const entities::PlayerPublicInfo*)>;

    struct PendingQueryItem {
        std::uint32_t uid = 0;
        std::uint16_t area = 0;
        QueryCallback callback;
    };

    World();
    ~World() override;
    bool init() override;

    // The own record for the own uid with area 0, else the cached one or null.
    const entities::PlayerPublicInfo* fetchPlayerPublicInfoFromCache(unsigned int uid, unsigned short area) const;
    // Answers from a record fetched within the last minute, else asks the server.
    void queryPlayerPublicInfo(unsigned int uid, const QueryCallback& callback, unsigned short area);
    // Answers from any cached record, else waits for data the server sends anyway.
    void waitPlayerPublicInfo(unsigned int uid, const QueryCallback& callback, unsigned short area);

    std::map<std::pair<std::uint32_t, std::uint16_t>, entities::PlayerPublicInfo*> playerCache;
    std::vector<PendingQueryItem> pendingQueries;

private:
    void handleBriefInfo(client::PacketIn& packet);
    void handleDetailInfo(client::PacketIn& packet);

    entities::PlayerPublicInfo& findOrCreate(std::uint32_t uid, std::uint16_t area);
    void answerPendingQueries(const entities::PlayerPublicInfo& record);
    void addPending(unsigned int uid, const QueryCallback& callback, unsigned short area);
};

extern World* gWorld;

}  // namespace dal
