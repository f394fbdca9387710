#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dal/FrontServer.h"
#include "support/ReplyFeed.h"

// A reply body written little-endian, field by field, as the game server writes it.
struct ReplyBody {
    std::vector<std::uint8_t> bytes;
    ReplyBody& u8(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    ReplyBody& u16(std::uint16_t value) {
        return u8(static_cast<std::uint8_t>(value & 0xFF)).u8(static_cast<std::uint8_t>(value >> 8));
    }
    ReplyBody& u32(std::uint32_t value) {
        return u16(static_cast<std::uint16_t>(value & 0xFFFF)).u16(static_cast<std::uint16_t>(value >> 16));
    }
    // A length word and the bytes.
    ReplyBody& str(const std::string& text) {
        u16(static_cast<std::uint16_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

// The reply handled by the session as if it had come over the connection.
inline void feedReply(dal::FrontServer& session, std::uint16_t opcode, const ReplyBody& body) {
    support::dispatchReply(session, opcode, body.bytes.data(), body.bytes.size());
}
