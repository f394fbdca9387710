#pragma once

#include <string>

#include "dal/ComponentBase.h"

namespace client {
class PacketIn;
}

namespace dal {

// Gifts to the player's social-network friends, sent through the game server.
class Facebook : public ComponentBase {
public:
    Facebook();
    ~Facebook() override;
    bool init() override;

    // ids: the friends' ids separated by ","; needs a selected area.
    void sendGift(const std::string& name, const std::string& ids);

private:
    void handleSendGiftResponse(client::PacketIn& packet);
};

extern Facebook* gFacebook;

}  // namespace dal
