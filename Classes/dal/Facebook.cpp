/*
 * Sends a gift request for a list of friends to the game server and shows the outcome as a tip.
 * sendGift builds the packet from the name, the selected area and the split ids. The answer
 * arrives separately at the handler that init registers, so init must run before a result can be
 * shown.
 */
#include "dal/Facebook.h"

#include <vector>

#include "GameUtils.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "dal/FrontServer.h"
#include "dal/ServerListLoader.h"
#include "engine/Log.h"
#include "entities/AreaInfo.h"
#include "shared/StringUtils.h"
#include "shared/function.h"
#include "ui/TipText.h"

namespace dal {

Facebook* gFacebook = nullptr;

namespace {

enum Opcode : std::uint16_t {
    CS_SEND_GIFT = 2950,
    SC_SEND_GIFT = 2951,
};

constexpr std::size_t GiftSizeHint = 256;

// Codes 1 and 2 share the failure text. An unknown code gives null, and the handler then shows
// nothing.
const char* resultText(std::uint8_t result) {
    switch (result) {
    case 0: return "facebook_send_success";
    case 1:
    case 2: return "facebook_send_fail";
    default: return nullptr;
    }
}

}  // namespace

Facebook::Facebook() { gFacebook = this; }

Facebook::~Facebook() { gFacebook = nullptr; }

bool Facebook::init() {
    FrontServer::getInstance()->registerHandler(SC_SEND_GIFT, shared::bind(&Facebook::handleSendGiftResponse, this));
    return true;
}

void Facebook::sendGift(const std::string& name, const std::string& ids) {
    const entities::AreaInfo* area = ServerListLoader::getInstance()->getSelectedAreaInfo();
    if (!area) {
        engine::log("facebook gift: no area selected, nothing sent");
        return;
    }
    const std::vector<std::string> friends = shared::stringSplit(ids, std::string(","));
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(CS_SEND_GIFT, GiftSizeHint, session->getMemoryPool());
    packet.WriteString(name);
    packet.Write<std::uint16_t>(area->id);
    // The count precedes the ids so that the reader knows how many strings follow; it is limited
    // to 16 bits.
    packet.Write<std::uint16_t>(static_cast<std::uint16_t>(friends.size()));
    for (const std::string& id : friends) packet.WriteString(id);
    session->send(packet);
}

void Facebook::handleSendGiftResponse(client::PacketIn& packet) {
    const char* key = resultText(packet.ReadByte());
    if (key) ui::TipText::showStandard(GameUtils::getLocalizedString(key));
}

}  // namespace dal
