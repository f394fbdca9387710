/*
 * Mirrors the server's VIP and lottery state and sends the player's VIP requests. The two handlers
 * registered in init update the public fields and then raise vipUpdateEvent or lotteryUpdateEvent.
 * The request methods change no field themselves, so a result shows when a packet arrives.
 * gCharacter must exist before a VIP packet is handled or getPrivilege is called.
 */
#include "dal/Vip.h"

#include <algorithm>

#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Vip* gVip = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_VIP_INFO = 2400,
    CS_VIP_OPEN = 2401,
    CS_VIP_DRAW_WEEKLY = 2402,
    SC_VIP_LOTTERY = 2403,
    CS_VIP_LOTTERY_OPEN = 2404,
    CS_VIP_LOTTERY_OPEN_UP = 2405,
    CS_VIP_LOTTERY_RESET = 2406,
};

enum OpenWay : std::uint8_t { OPEN_WAY_VALUE = 2, OPEN_WAY_TEXT = 3 };

// The lottery templates of a list of ids, null for an id without one.
std::vector<const entities::VipLotteryTpl*> readLotteries(client::PacketIn& packet) {
    std::vector<const entities::VipLotteryTpl*> lotteries(packet.ReadCount(sizeof(std::uint32_t)));
    // An id without a template still takes its slot, so positions in the list match those in the
    // packet.
    for (auto& lottery : lotteries) lottery = entities::gTemplate->findLottery(packet.ReadUInt());
    return lotteries;
}

}  // namespace

Vip::Vip() { gVip = this; }

Vip::~Vip() { gVip = nullptr; }

bool Vip::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_VIP_INFO, shared::bind(&Vip::handlerVipInfoUpdate, this));
    session->registerHandler(SC_VIP_LOTTERY, shared::bind(&Vip::handlerVipLotteryUpdate, this));
    return true;
}

void Vip::vipOpen(std::uint8_t card, std::uint8_t way, std::uint32_t value, const std::string& text) {
    FrontServer* session = FrontServer::getInstance();
    // The body depends on the way: card and way take 2 bytes, way 2 adds a 4-byte value for 6 in
    // all, and way 3 adds the text, whose length is counted on top of the 8.
    client::PacketOut packet(CS_VIP_OPEN, client::Packet::HeadSize + 8 + text.size(), session->getMemoryPool());
    packet.Write<std::uint8_t>(card);
    packet.Write<std::uint8_t>(way);
    if (way == OPEN_WAY_VALUE) packet.Write<std::uint32_t>(value);
    if (way == OPEN_WAY_TEXT) packet.WriteString(text);
    session->send(packet);
}

void Vip::vipDrawWeekly() { sendRequest(CS_VIP_DRAW_WEEKLY); }

void Vip::vipLotteryOpen() { sendRequest(CS_VIP_LOTTERY_OPEN); }

void Vip::vipLotteryOpenUp() { sendRequest(CS_VIP_LOTTERY_OPEN_UP); }

void Vip::vipLotteryReset() { sendRequest(CS_VIP_LOTTERY_RESET); }

std::uint32_t Vip::getPrivilege(entities::VipPrivilegeType type) const {
    const entities::PlayerPublicInfo& self = gCharacter->selfInfo;
    // Tested first, so a level left over from an ended VIP grants nothing.
    if (!self.vipActive) return 0;
    const entities::VipLevelTpl* level = entities::gTemplate->findVipLevel(self.vipLevel);
    if (!level) return 0;
    auto found = std::find_if(level->privileges.begin(), level->privileges.end(),
                              [&](const entities::VipPrivilegeTpl& p) { return p.privilege == type; });
    // The first entry of the type wins; a level without one gives 0, which a caller cannot tell
    // from having no VIP.
    return found == level->privileges.end() ? 0 : found->value;
}

void Vip::handlerVipInfoUpdate(client::PacketIn& packet) {
    const std::uint8_t kind = packet.ReadByte();
    // The fields are read into locals in wire order, and the state changes after the last read.
    const auto secondsLeft = packet.Read<std::int64_t>();
    const auto weekly = packet.Read<std::int64_t>();
    vipKind = kind;
    weeklyTime = weekly;
    // The character takes the new time first and vipEndTime copies what it then holds; in the
    // other order the copy would be the previous end.
    gCharacter->setVipExpireTime(secondsLeft);
    vipEndTime = gCharacter->selfInfo.vipEndTime;
    vipUpdateEvent.trigger();
}

void Vip::handlerVipLotteryUpdate(client::PacketIn& packet) {
    const std::uint8_t state = packet.ReadByte();
    // The placed list comes before the drawn one in the packet. A placed list of 10 fills wheel
    // slots 0 to 9 and leaves the other 8 as they were.
    const std::vector<const entities::VipLotteryTpl*> placed = readLotteries(packet);
    const std::vector<const entities::VipLotteryTpl*> drawn = readLotteries(packet);
    lotteryState = state;
    // State 0 starts the results afresh, any other state appends: after 3 results, a packet with 2
    // more leaves 5, or 2 if its state is 0.
    if (state == 0) lotteryResults.clear();
    // Ids beyond the wheel's slots are not shown.
    std::copy_n(placed.begin(), std::min(placed.size(), wheel.size()), wheel.begin());
    lotteryResults.insert(lotteryResults.end(), drawn.begin(), drawn.end());
    lotteryUpdateEvent.trigger();
}

}  // namespace dal
