#pragma once

#include <cstdint>

namespace client {
class PacketIn;
}

namespace entities {

class PlayerPrivateInfo {
public:
    // The logged-in player's balances; the two diamond balances together pay diamond prices.
    struct Wallet {
        uint32_t gold = 0;
        uint32_t soul = 0;
        uint32_t crystal = 0;
        uint32_t diamonds = 0;
        uint32_t boundDiamonds = 0;

        void readFromPacket(client::PacketIn& packet);
    };
};

}  // namespace entities
