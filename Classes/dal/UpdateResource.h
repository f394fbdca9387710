#pragma once

#include <cstdint>

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The rewards for downloading optional asset sections; the taken flags live on the loader's sections.
class UpdateResource : public ComponentBase {
public:
    UpdateResource();
    ~UpdateResource() override;
    bool init() override;

    void gainReward(std::uint8_t sectionType);
    // Part of the protocol; the client never reports a download.
    void downloadComplete(std::uint8_t sectionType, std::uint32_t value);

    shared::Event<void()> rewardUpdateEvent;

private:
    void handleRewardUpdate(client::PacketIn& packet);
    void handleGainReward(client::PacketIn& packet);
};

extern UpdateResource* gUpdateResource;

}  // namespace dal
