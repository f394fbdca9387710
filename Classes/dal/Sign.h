#pragma once

#include <cstdint>

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
struct SignDropInfo;
}

namespace dal {

// The weekly sign-in: days signed this week, whether today is signed, and which reward set applies.
class Sign : public ComponentBase {
public:
    Sign();
    ~Sign() override;
    bool init() override;

    // Signs in today.
    void draw();
    // The rewards of day 1-7 of the set that applies; null when the set has no such day.
    const entities::SignDropInfo* getRewardList(std::uint8_t day) const;

    shared::Event<void()> signUpdateEvent;
    std::uint8_t signedDays = 0;
    bool signedToday = false;
    bool secondSet = false;

private:
    void handleCheckWeeklyUpdate(client::PacketIn& packet);
};

extern Sign* gSign;

}  // namespace dal
