#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "client/MemoryPool.h"
#include "client/PacketIn.h"
#include "client/RefMemoryChunk.h"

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
        std::vector<client::RefMemoryChunk> chunks;
        for (size_t at = 0; at < bytes.size();) {
            const size_t n = std::min<size_t>(pool_.chunkSize(), bytes.size() - at);
            pool_.Aquire(chunks, 1);
            std::copy_n(bytes.begin() + static_cast<long>(at), n, chunks.back().data());
            chunks.back() = client::RefMemoryChunk(chunks.back(), 0, n);
            at += n;
        }
        packet_ = new client::PacketIn(std::move(chunks));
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
