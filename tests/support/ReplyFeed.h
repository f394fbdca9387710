#pragma once

// Replies fed straight into a session's dispatch, for the fuzz targets and the gallery (inline:
// neither links GoogleTest).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/MemoryPool.h"
#include "client/Packet.h"
#include "client/PacketIn.h"
#include "dal/FrontServer.h"
#include "engine/Files.h"
#include "entities/TemplateLoader.h"
#include "support/PacketBytes.h"
#include "testing/EngineFixture.h"

namespace support {

constexpr std::size_t MaxReplyBody = client::Packet::MaxSize - client::Packet::HeadSize;

inline void putWord(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline std::uint16_t wordAt(const std::uint8_t* data) { return static_cast<std::uint16_t>(data[0] | (data[1] << 8)); }

// A fresh engine for the whole run and the sample tables parsed; false when they do not parse.
inline bool startReplySession() {
    static engine::testing::EngineFixture engine;
    engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
    return entities::TemplateLoader::getInstance()->parse();
}

// One received packet of that opcode and body, as the connection's framing hands it over.
inline void dispatchReply(dal::FrontServer& session, std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t word : {client::Packet::MagicIn, static_cast<std::uint16_t>(client::Packet::HeadSize + size),
                               opcode, std::uint16_t{0}, std::uint16_t{0}})
        putWord(bytes, word);
    bytes.insert(bytes.end(), body, body + size);
    client::MemoryPool pool(256, 8);
    client::PacketIn packet = packetFrom(pool, bytes.data(), bytes.size());
    packet.ReadHead();
    session.handlePacketReceive(packet);
}

}  // namespace support
