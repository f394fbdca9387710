/*
 * Splits a fuzzer's raw input into opcode-and-body records for a handler, and sets up the engine
 * and tables the replies rely on.
 */
#include "support/ReplyRecords.h"

#include <algorithm>

#include "client/Packet.h"
#include "engine/Files.h"
#include "entities/TemplateLoader.h"
#include "support/ReplyFeed.h"
#include "testing/EngineFixture.h"

namespace support {

namespace {

constexpr std::size_t MaxBody = client::Packet::MaxSize - client::Packet::HeadSize;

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
        // A length beyond the input or the body limit is cut, not rejected: with 6 bytes, a
        // declared length of 9 becomes 2. One to three leftover bytes are ignored.
        const std::size_t length = std::min<std::size_t>({wordAt(data + at + 2), size - at - 4, MaxBody});
        handle(opcode, data + at + 4, length);
        at += 4 + length;
    }
}

}  // namespace support
