#pragma once

// A reply handed straight to a session's dispatch, framed as the connection would hand it over:
// for fuzzers and benchmarks that drive the services without a server.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/MemoryPool.h"
#include "client/Packet.h"
#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "support/PacketBytes.h"

namespace support {

inline void putWord(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline std::uint16_t wordAt(const std::uint8_t* data) { return static_cast<std::uint16_t>(data[0] | (data[1] << 8)); }

inline void dispatchReply(dal::FrontServer& session, std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
    std::vector<std::uint8_t> bytes;
    putWord(bytes, client::Packet::MagicIn);
    putWord(bytes, static_cast<std::uint16_t>(client::Packet::HeadSize + size));
    putWord(bytes, opcode);
    putWord(bytes, 0);
    putWord(bytes, 0);
    bytes.insert(bytes.end(), body, body + size);
    client::MemoryPool pool(256, 8);
    client::PacketIn packet = packetFrom(pool, bytes.data(), bytes.size());
    packet.ReadHead();
    session.handlePacketReceive(packet);
}

}  // namespace support
