/*
 * Picks a front server by random index without reading payload; an empty list returns null before
 * any indexing.
 */
#include "entities/AreaInfo.h"

#include "GameUtils.h"

namespace entities {

const AreaInfo::FrontServerInfo* AreaInfo::getLowestPayloadFrontServer() const {
    if (frontServers.empty()) return nullptr;
    return &frontServers[GameUtils::getRandom(0, static_cast<int>(frontServers.size()))];
}

}  // namespace entities
