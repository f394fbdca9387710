#include "support/ReplyRecords.h"

#include <algorithm>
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

namespace {

constexpr std::size_t MaxBody = client::Packet::MaxSize - client::Packet::HeadSize;

void putWord(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t wordAt(const std::uint8_t* data) { return static_cast<std::uint16_t>(data[0] | (data[1] << 8)); }

}  // namespace

bool sampleTablesParsed() {
    static engine::testing::EngineFixture engine;  // for the whole run
    static const bool parsed = [] {
        engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
        return entities::TemplateLoader::getInstance()->parse();
    }();
    return parsed;
}

void forEachReplyRecord(const std::uint8_t* data, std::size_t size,
                        const shared::function<void(std::uint16_t, const std::uint8_t*, std::size_t)>& handle) {
    for (std::size_t at = 0; at + 4 <= size;) {
        const std::uint16_t opcode = wordAt(data + at);
        const std::size_t length = std::min<std::size_t>({wordAt(data + at + 2), size - at - 4, MaxBody});
        handle(opcode, data + at + 4, length);
        at += 4 + length;
    }
}

void dispatchReply(dal::FrontServer& session, std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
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
