#pragma once

#include <cstdint>

#include "dal/ComponentBase.h"
#include "entities/Enums.h"
#include "shared/Event.h"

namespace dal {

// The VIP service; so far its events, which the character's VIP expiry raises, and the value of
// a privilege.
class Vip : public ComponentBase {
public:
    Vip();
    ~Vip() override;
    bool init() override { return true; }

    // The privilege's value at the character's VIP level; 0 without an active VIP or a table row.
    std::uint32_t getPrivilege(entities::VipPrivilegeType privilege) const;

    shared::Event<void()> vipUpdateEvent;
    shared::Event<void()> lotteryUpdateEvent;
};

extern Vip* gVip;

}  // namespace dal
