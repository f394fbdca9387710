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

// "E9 03 00 00" style text, spaces optional.
inline std::vector<uint8_t> hex(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ' ' && c != '\n') {
            digits += c;
        }
    }
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// A received body (no head) of the given bytes, spread over pool chunks.
class Body {
public:
    explicit Body(const std::string& hexText) : pool_(64, 16) {
        const std::vector<uint8_t> bytes = hex(hexText);
        packet_ = new client::PacketIn(support::packetFrom(pool_, bytes.data(), bytes.size()));
    }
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
