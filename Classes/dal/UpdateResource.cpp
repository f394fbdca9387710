/*
 * Keeps the drawn flags of the asset sections' rewards in step with the server and sends the
 * client's requests about them. Both handlers write through setRewardDrawn into the sections held
 * by AssetsLoader and then raise rewardUpdateEvent, so a listener finds the new flags on the
 * loader. The handlers are registered in init, so it must run before a reply can be handled.
 */
#include "dal/UpdateResource.h"

#include "client/PacketIn.h"
#include "dal/AssetsLoader.h"
#include "dal/FrontServer.h"
#include "dal/Request.h"
#include "entities/AssetsSectionInfo.h"
#include "shared/function.h"

namespace dal {

UpdateResource* gUpdateResource = nullptr;

namespace {

enum Opcode : std::uint16_t {
    SC_REWARD_UPDATE = 2800,
    CS_GAIN_REWARD = 2801,
    SC_GAIN_REWARD = 2802,
    CS_DOWNLOAD_COMPLETE = 2803,
};

void setRewardDrawn(std::uint8_t sectionType, bool drawn) {
    AssetsLoader::getInstance()->findAndEnsureSectionInfo(sectionType).rewardDrawn = drawn;
}

}  // namespace

UpdateResource::UpdateResource() { gUpdateResource = this; }

UpdateResource::~UpdateResource() { gUpdateResource = nullptr; }

bool UpdateResource::init() {
    FrontServer* session = FrontServer::getInstance();
    session->registerHandler(SC_REWARD_UPDATE, shared::bind(&UpdateResource::handleRewardUpdate, this));
    session->registerHandler(SC_GAIN_REWARD, shared::bind(&UpdateResource::handleGainReward, this));
    return true;
}

void UpdateResource::gainReward(std::uint8_t sectionType) { sendRequest(CS_GAIN_REWARD, sectionType); }

void UpdateResource::downloadComplete(std::uint8_t sectionType, std::uint32_t value) {
    sendRequest(CS_DOWNLOAD_COMPLETE, sectionType, value);
}

void UpdateResource::handleRewardUpdate(client::PacketIn& packet) {
    const std::uint16_t count = packet.ReadUShort();
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint8_t sectionType = packet.ReadByte();
        // Each entry is a byte, a 32-bit number and a byte; the number is read and dropped so that
        // the next read lands on the flag.
        packet.ReadUInt();
        setRewardDrawn(sectionType, packet.ReadByte() != 0);
    }
    rewardUpdateEvent.trigger();
}

void UpdateResource::handleGainReward(client::PacketIn& packet) {
    const std::uint8_t sectionType = packet.ReadByte();
    // A nonzero result leaves the flag as it was and raises no event.
    if (packet.ReadByte() != 0) return;
    setRewardDrawn(sectionType, true);
    rewardUpdateEvent.trigger();
}

}  // namespace dal
