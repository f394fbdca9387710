#pragma once

#include "dal/ComponentBase.h"
#include "shared/Event.h"

namespace dal {

// The VIP service; so far only its events, which the character's VIP expiry raises.
class Vip : public ComponentBase {
public:
    Vip();
    ~Vip() override;
    bool init() override { return true; }

    shared::Event<void()> vipUpdateEvent;
    shared::Event<void()> lotteryUpdateEvent;
};

extern Vip* gVip;

}  // namespace dal
