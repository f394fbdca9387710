#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dal/ComponentBase.h"
#include "entities/Enums.h"
#include "shared/Event.h"

namespace client {
class PacketIn;
}

namespace entities {
struct VipLotteryTpl;
}

namespace dal {

// The VIP state: the kind, the end of the VIP period (the character's, copied), the weekly gift
// time and the VIP lottery wheel with its results; purchases, the weekly gift and the lottery.
class Vip : public ComponentBase {
public:
    static constexpr std::size_t WheelSize = 18;

    Vip();
    ~Vip() override;
    bool init() override;

    // Way 2 adds the value, way 3 the text; the purchase screen sends way 1.
    void vipOpen(std::uint8_t card, std::uint8_t way, std::uint32_t value, const std::string& text);
    void vipDrawWeekly();
    void vipLotteryOpen();
    void vipLotteryOpenUp();
    void vipLotteryReset();
    // The privilege's value at the character's VIP level; 0 without an active VIP.
    std::uint32_t getPrivilege(entities::VipPrivilegeType type) const;

    shared::Event<void()> vipUpdateEvent;
    shared::Event<void()> lotteryUpdateEvent;
    std::uint8_t vipKind = 0;
    std::int64_t vipEndTime = 0;
    // The weekly gift is due once now is later.
    std::int64_t weeklyTime = 0;
    std::uint8_t lotteryState = 0;
    std::array<const entities::VipLotteryTpl*, WheelSize> wheel{};
    std::vector<const entities::VipLotteryTpl*> lotteryResults;

private:
    void handlerVipInfoUpdate(client::PacketIn& packet);
    void handlerVipLotteryUpdate(client::PacketIn& packet);
};

extern Vip* gVip;

}  // namespace dal
