/*
 * Checks the small messages that end up in dal::gMisc, over a connected session with a scripted
 * server. A test hands the server a JSON message, or a raw packet through command(), then calls
 * runUntil with a condition on the client's state, and reads that state only after the condition
 * held. Requests going the other way are read back as the text line the server prints for each
 * packet.
 */
#include "dal/Misc.h"

#include <string>
#include <utility>
#include <vector>

#include "ConnectedSession.h"
#include "engine/Clock.h"
#include "engine/MessageBox.h"

namespace {

// Keeps notices in arrival order, and counts how often the energy event fires rather than what
// value it brought.
struct NoticeListener {
    void onNotice(entities::NoticeType type, const std::string& text) { notices.emplace_back(type, text); }
    void onEnergyLeft() { ++energyLeft; }
    std::vector<std::pair<unsigned, std::string>> notices;
    int energyLeft = 0;
};

using MiscTest = ConnectedSession;

}  // namespace

TEST_F(MiscTest, APingIsEchoedByteForByte) {
    // The ten header bytes are little-endian pairs: 0E00 is the length 14, which counts the header
    // plus four body bytes, and 0800 is opcode 8. The echo comes back as opcode 9.
    server.command(R"({"cmd": "raw", "hex": "DC6E 0E00 0800 0000 0000 04030201"})");
    EXPECT_EQ(server.waitFor("RECV "), "opcode=9 length=14 magic=DC6E reserved=0 extra=0 body=04030201");
    // 513 is 0x0201, so a result cut to one byte would read 1 and the wait would fail.
    server.push(R"({"message": "ping_result", "value": 513})");
    ASSERT_TRUE(server.runUntil([] { return dal::gMisc->pingResult == 513; }));
}

TEST_F(MiscTest, FunctionWindowsAreReplacedWithTimesFromNow) {
    // Taken before the push, so openTime may come out a second later than now + 120; hence the
    // tolerance of 1.
    const auto now = static_cast<std::uint32_t>(engine::Clock::nowSeconds());
    // Each entry is an id, then the opening and closing offsets in seconds from now.
    server.push(R"({"message": "functions", "functions": [[3, 0, 3600], [9, 120, 240]]})");
    ASSERT_TRUE(server.runUntil([] { return dal::gMisc->functionInfos.size() == 2; }));
    const auto& infos = dal::gMisc->functionInfos;
    EXPECT_EQ(infos[0].functionId, 3);
    EXPECT_TRUE(infos[0].isOpen());
    EXPECT_NEAR(infos[0].getCloseRemainSeconds(), 3600, 1);
    EXPECT_EQ(infos[0].getOpenRemainSeconds(), 0u);
    EXPECT_EQ(infos[1].functionId, 9);
    EXPECT_FALSE(infos[1].isOpen());
    // A window still ahead is neither open nor closed, so the two calls are not opposites.
    EXPECT_FALSE(infos[1].isClosed());
    EXPECT_NEAR(infos[1].openTime, now + 120, 1);
    EXPECT_NEAR(infos[1].getOpenRemainSeconds(), 120, 1);

    server.push(R"({"message": "functions", "functions": [[5, 0, 10]]})");
    ASSERT_TRUE(server.runUntil([] { return dal::gMisc->functionInfos.size() == 1; }));
    EXPECT_EQ(dal::gMisc->functionInfos[0].functionId, 5);
    // Moves past the ten-second window; the remaining time must then stop at 0 and not wrap round.
    engine::Clock::advanceWallClock(11'000'000);
    EXPECT_TRUE(dal::gMisc->functionInfos[0].isClosed());
    EXPECT_EQ(dal::gMisc->functionInfos[0].getCloseRemainSeconds(), 0u);

    server.push(R"({"message": "functions", "functions": []})");
    ASSERT_TRUE(server.runUntil([] { return dal::gMisc->functionInfos.empty(); }));
}

TEST_F(MiscTest, ACutOffFunctionListKeepsThePreviousOne) {
    server.push(R"({"message": "functions", "functions": [[3, 0, 3600]]})");
    ASSERT_TRUE(server.runUntil([] { return dal::gMisc->functionInfos.size() == 1; }));
    // Two entries announced, one and a half sent.
    server.command(R"({"cmd": "send", "packets": [{"opcode": 150, "body": [["u16", 2], ["u8", 4], ["u64", 0], ["u64", 9], ["u8", 5], ["u32", 1]]}]})");
    // The message box shows that the short packet was handled. Waiting on the list would prove
    // nothing, since it must not change.
    ASSERT_TRUE(server.runUntil([] { return !engine::shownMessageBoxes().empty(); }));
    // Entry 4 arrived complete and is still not stored: the list is taken over whole or not at
    // all.
    ASSERT_EQ(dal::gMisc->functionInfos.size(), 1u);
    EXPECT_EQ(dal::gMisc->functionInfos[0].functionId, 3);
}

TEST_F(MiscTest, NoticesAndTheEnergyGiftReachTheirListeners) {
    NoticeListener listener;
    dal::gMisc->serverNoticeEvent.attach(shared::bind(&NoticeListener::onNotice, &listener));
    dal::gMisc->energyLeftEvent.attach(shared::bind(&NoticeListener::onEnergyLeft, &listener));
    server.push(R"({"message": "notice", "type": 4, "text": "Gates open"}, {"message": "notice", "type": 7, "text": ""})");
    ASSERT_TRUE(server.runUntil([&] { return listener.notices.size() == 2; }));
    EXPECT_EQ(listener.notices[0], std::make_pair(4u, std::string("Gates open")));
    EXPECT_EQ(listener.notices[1], std::make_pair(7u, std::string()));

    dal::gMisc->pickEnergyGiftBag();
    EXPECT_EQ(server.waitFor("RECV "), "opcode=1404 length=10 magic=DC6E reserved=0 extra=0 body=");
    server.push(R"({"message": "energy_left", "count": 2})");
    // The pick's own reply empties the bag first; the push follows it.
    ASSERT_TRUE(server.runUntil([&] { return listener.energyLeft == 2; }));
    // Here 2 is the pushed count, while listener.energyLeft above is the number of events.
    EXPECT_EQ(dal::gMisc->energyLeft, 2);
}
