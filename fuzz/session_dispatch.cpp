// Arbitrary bodies under any opcode through the session's dispatch, with every service present
// and the sample tables parsed. Input: records of a u16 opcode, a u16 body length and the body
// (little-endian; the last record takes what is left), handled in order by one fresh session
// that is destroyed afterwards. Seeds (devserver/seeds.py): the devserver's golden replies and the
// replies of a first session's login; a new service adds its replies to the SEEDS of its module in
// devserver/replies/ and is fuzzed from then on.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "dal/FrontServer.h"
#include "support/FuzzRecords.h"
#include "support/ReplyFeed.h"
#include "support/UiResources.h"
#include "testing/TestClock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool parsed = support::startReplySession();
    if (!parsed) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    for (std::size_t at = 0; at + 4 <= size;) {
        const std::uint16_t opcode = support::wordAt(data + at);
        const std::size_t length =
            std::min<std::size_t>({support::wordAt(data + at + 2), size - at - 4, support::MaxReplyBody});
        support::dispatchReply(*session, opcode, data + at + 4, length);
        at += 4 + length;
    }
    dal::FrontServer::destroyInstance();
    // the friends service starts the rolling subtitle, which outlives the session; no frame runs,
    // so what the replies autoreleased goes here
    support::forgetSceneState();
    engine::testing::TestClock::drainPool();
    support::clearRunRecords();
    return 0;
}
