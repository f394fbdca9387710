// Arbitrary bodies under any opcode through the session's dispatch, with every service present
// and the sample tables parsed. Input: records of a u16 opcode, a u16 body length and the body
// (little-endian; the last record takes what is left), handled in order by one fresh session
// that is destroyed afterwards. Seeds: the devserver's golden replies (devserver/seeds.py); a new
// service adds its replies to the SEEDS of its module in devserver/replies/ and is fuzzed from then on.
#include <cstddef>
#include <cstdint>

#include "dal/FrontServer.h"
#include "engine/Log.h"
#include "support/ReplyRecords.h"
#include "testing/MessageBoxRecord.h"
#include "ui/TipText.h"

namespace {

void dispatchOne(std::uint16_t opcode, const std::uint8_t* body, std::size_t size) {
    support::dispatchReply(*dal::FrontServer::getInstance(), opcode, body, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!support::sampleTablesParsed()) __builtin_trap();
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    support::forEachReplyRecord(data, size, shared::bind(&dispatchOne));
    dal::FrontServer::destroyInstance();
    // keep the records flat over millions of runs
    engine::logcapture::clear();
    engine::testing::MessageBoxRecord::clear();
    ui::TipText::clearShownRecord();
    return 0;
}
