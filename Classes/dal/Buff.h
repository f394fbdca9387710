#pragma once

#include <cstdint>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/BuffInfo.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace dal {

// The character's active buffs with the time they have left.
class Buff : public ComponentBase {
public:
    Buff();
    ~Buff() override;
    bool init() override;

    // What is left of a buff of these seconds since the list arrived; now 0 stands for the
    // current time.
    std::uint32_t getRemainSeconds(std::uint32_t seconds, std::int64_t now = 0) const;

    shared::Event<void()> buffUpdateEvent;

    std::vector<entities::BuffInfo> buffs;
    std::int64_t receivedAt = 0;  // seconds since the epoch

private:
    void handleBuffUpdate(client::PacketIn& packet);
};

extern Buff* gBuff;

}  // namespace dal
