// Arbitrary bodies under any opcode through the session's dispatch, with every service present
// and the sample tables parsed. Input: records of a u16 opcode, a u16 body length and the body
// (little-endian; the last record takes what is left), handled in order by one fresh session
// that is destroyed afterwards. Seeds (devserver/seeds.py): the devserver's golden replies and the
// replies of a first session's login; a new service adds its replies to the SEEDS of its module in
// devserver/replies/ and is fuzzed from then on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/Packet.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "entities/TemplateLoader.h"
#include "support/ReplyDispatch.h"
#include "testing/EngineFixture.h"
#include "testing/MessageBoxRecord.h"
#include "ui/TipText.h"

namespace {

constexpr std::size_t MaxBody = client::Packet::MaxSize - client::Packet::HeadSize;

bool setUp() {
    static engine::testing::EngineFixture engine;  // for the whole run
    engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
    return entities::TemplateLoader::getInstance()->parse();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool parsed = setUp();
    if (!parsed) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    for (std::size_t at = 0; at + 4 <= size;) {
        const std::uint16_t opcode = support::wordAt(data + at);
        const std::size_t length = std::min<std::size_t>({support::wordAt(data + at + 2), size - at - 4, MaxBody});
        support::dispatchReply(*session, opcode, data + at + 4, length);
        at += 4 + length;
    }
    dal::FrontServer::destroyInstance();
    // keep the records flat over millions of runs
    engine::logcapture::clear();
    engine::testing::MessageBoxRecord::clear();
    ui::TipText::clearShownRecord();
    return 0;
}
