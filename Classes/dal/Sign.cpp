/*
 * Sends the sign-in request and mirrors the weekly state, which changes only when the server's
 * update arrives and is then announced through signUpdateEvent.
 */
#include "dal/Sign.h"

#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/TemplateLoader.h"
#include "shared/function.h"

namespace dal {

Sign* gSign = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_WEEKLY_UPDATE = 1450,
    CS_WEEKLY_DRAW = 1451,
};

}  // namespace

Sign::Sign() { gSign = this; }

Sign::~Sign() { gSign = nullptr; }

bool Sign::init() {
    signedDays = 0;
    FrontServer::getInstance()->registerHandler(SC_WEEKLY_UPDATE, shared::bind(&Sign::handleCheckWeeklyUpdate, this));
    return true;
}

void Sign::draw() { sendRequest(CS_WEEKLY_DRAW); }

// The set is chosen by the secondSet of the last update. The entry belongs to the template data,
// so callers must not delete it.
const entities::SignDropInfo* Sign::getRewardList(std::uint8_t day) const {
    const auto& set = secondSet ? entities::gTemplate->signDropsSecond() : entities::gTemplate->signDrops();
    auto found = set.find(day);
    return found == set.end() ? nullptr : found->second.get();
}

void Sign::handleCheckWeeklyUpdate(client::PacketIn& packet) {
    // All three bytes are read before a member changes, so a short body leaves the old state
    // whole.
    const std::uint8_t days = packet.ReadByte();
    const bool today = packet.ReadByte() != 0;
    const bool second = packet.ReadByte() != 0;
    signedDays = days;
    signedToday = today;
    secondSet = second;
    signUpdateEvent.trigger();
}

}  // namespace dal
