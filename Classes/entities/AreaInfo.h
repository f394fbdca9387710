#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/VersionInfo.h"

namespace entities {

// One game area (game server) of the hub's list, with the front servers the login connects to.
class AreaInfo {
public:
    struct FrontServerInfo {
        std::string ip;
        int port = 0;
        uint16_t payload = 0;
    };

    // One of the front servers, chosen uniformly at random; null when there is none.
    const FrontServerInfo* getLowestPayloadFrontServer() const;

    uint32_t uqid = 0;
    uint16_t id = 0;
    std::string name;
    int flag = 0;
    std::string resUrl;
    std::string cdnUrl;
    shared::VersionInfo version;
    std::vector<FrontServerInfo> frontServers;
};

}  // namespace entities
