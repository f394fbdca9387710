/*
 * Turns hex text into a packet reader whose bytes lie in pool chunks, so that tests decode through
 * client::PacketIn itself.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "client/MemoryPool.h"
#include "client/PacketIn.h"
#include "client/RefMemoryChunk.h"
#include "support/PacketBytes.h"

namespace entitiestest {

using support::hex;

// A received body (no head) of the given bytes, spread over pool chunks.
class Body {
public:
    explicit Body(const std::string& hexText) : pool_(64, 16) {
        const std::vector<uint8_t> bytes = hex(hexText);
        packet_ = new client::PacketIn(support::packetFrom(pool_, bytes.data(), bytes.size()));
    }
    // The destructor body runs before the members are destroyed, so the packet is gone before the
    // pool that holds its bytes.
    ~Body() { delete packet_; }
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    client::PacketIn& in() { return *packet_; }
    size_t remaining() const { return packet_->remaining(); }

private:
    client::MemoryPool pool_;
    client::PacketIn* packet_ = nullptr;
};

}  // namespace entitiestest
