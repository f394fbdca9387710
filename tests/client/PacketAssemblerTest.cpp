/*
 * Feeds hand-made byte streams to a PacketAssembler without a socket and checks the packets it
 * cuts out. streamOf builds the input, and Receiver plays the connection: it asks for room, copies
 * in a limited number of bytes, commits them and lets the assembler cut. Varying chunk and read
 * sizes moves the borders through heads and fields, while the pool's counters show which packets
 * needed a chunk list.
 */
#include <gtest/gtest.h>

#include <sys/uio.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/MemoryPool.h"
#include "client/PacketAssembler.h"
#include "client/PacketIn.h"
#include "engine/Log.h"
#include "support/LogLines.h"
#include "support/PacketBytes.h"

using client::MemoryPool;
using client::PacketAssembler;
using client::PacketIn;

namespace {

struct Received {
    std::uint16_t opcode;
    std::vector<std::uint8_t> body;
};

// Bytes a body of n bytes carries in the stream: a count running on from the packet's own opcode.
std::vector<std::uint8_t> bodyOf(std::uint16_t opcode, std::size_t n) {
    std::vector<std::uint8_t> body(n);
    // Opcode 2 gives 14, 15, 16 and so on, wrapping at 256. Neighbouring packets start at
    // different values, so bytes taken from the wrong packet show up.
    for (std::size_t i = 0; i < n; ++i) body[i] = static_cast<std::uint8_t>(opcode * 7 + i);
    return body;
}

// One packet after another, the i-th with opcode i and a body of bodySizes[i] bytes.
std::vector<std::uint8_t> streamOf(const std::vector<std::size_t>& bodySizes) {
    std::vector<std::uint8_t> stream;
    for (std::size_t i = 0; i < bodySizes.size(); ++i) {
        const auto opcode = static_cast<std::uint16_t>(i);
        const std::size_t length = client::Packet::HeadSize + bodySizes[i];
        // Magic as the server sends it, then length and opcode low byte first, then the zero
        // reserved and extra words. A body of 1500 gives length 1510 = 0x05E6, sent as E6 05.
        const std::uint8_t head[] = {0xDC, 0x6E, static_cast<std::uint8_t>(length),
                                     static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(opcode),
                                     static_cast<std::uint8_t>(opcode >> 8), 0, 0, 0, 0};
        stream.insert(stream.end(), head, head + sizeof head);
        std::vector<std::uint8_t> body = bodyOf(opcode, bodySizes[i]);
        stream.insert(stream.end(), body.begin(), body.end());
    }
    return stream;
}

// Reads the body twice: whole in one GetByte, then again field by field from the body's start.
std::vector<std::uint8_t> readBody(PacketIn& packet) {
    std::vector<std::uint8_t> whole(packet.remaining());
    packet.GetByte(whole.data(), whole.size());
    // Positions count from the start of the packet, head included, so the body begins at HeadSize
    // and not at 0.
    packet.SkipTo(client::Packet::HeadSize);
    std::vector<std::uint8_t> fields;
    while (packet.remaining() >= 4) {
        std::uint32_t word = packet.ReadUInt();
        // ReadUInt takes the low byte first, so shifting by 0, 8, 16 and 24 gives the bytes back
        // in stream order.
        for (int b = 0; b < 4; ++b) fields.push_back(static_cast<std::uint8_t>(word >> (8 * b)));
    }
    while (packet.remaining() > 0) fields.push_back(packet.ReadByte());
    EXPECT_EQ(fields, whole) << "code " << packet.opcode();
    return whole;
}

// A connection's receiving half over a pool of the given chunk size, fed in reads of at most
// readSize bytes.
class Receiver {
public:
    explicit Receiver(std::size_t chunkSize) : pool_(chunkSize, 4) {}

    PacketAssembler::Cut feed(const std::vector<std::uint8_t>& bytes, std::size_t readSize) {
        // Also the result for empty input, where the loop does not run.
        PacketAssembler::Cut cut = PacketAssembler::Cut::Wait;
        for (std::size_t at = 0; at < bytes.size();) {
            iovec scatter[PacketAssembler::ReadChunks];
            // The order matters: prepareRead offers the room, commitRead says how much of it was
            // filled, and only then can cutPackets see the new bytes.
            const int count = assembler_.prepareRead(scatter);
            const std::size_t n =
                support::scatterCopy(scatter, count, bytes.data() + at, std::min(readSize, bytes.size() - at));
            assembler_.commitRead(n);
            // Moves on by what was really copied, which may be less than readSize when the offered
            // room or the rest of the stream is smaller.
            at += n;
            cut = assembler_.cutPackets([this](PacketIn& packet) {
                // The body is copied out inside the callback, so the results do not depend on the
                // packet or its chunks afterwards.
                received.push_back({packet.opcode(), readBody(packet)});
                return true;
            });
            // After a broken head the rest of the stream is not fed.
            if (cut == PacketAssembler::Cut::Broken) break;
        }
        return cut;
    }

    MemoryPool& pool() { return pool_; }
    std::size_t queued() const { return assembler_.receivedBytes(); }
    std::vector<Received> received;

private:
    MemoryPool pool_;
    // Works on pool_ and is declared after it, so it is destroyed first.
    PacketAssembler assembler_{pool_};
};

class PacketAssemblerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::logcapture::clear(); }
};

}  // namespace

TEST_F(PacketAssemblerTest, EveryPacketArrivesWholeHoweverTheStreamIsCutIntoChunksAndReads) {
    // Empty bodies, fields across borders, a packet of many chunks, the longest packet there is.
    const std::vector<std::size_t> bodySizes = {0, 1, 5, 54, 200, 0, 3, 1500, 7, 65525, 2};
    const std::vector<std::uint8_t> stream = streamOf(bodySizes);
    for (std::size_t chunkSize : {16u, 64u, 4096u}) {
        // Reads of 1 byte stop at each possible place; 70000 is more than the whole stream of
        // 67407 bytes.
        for (std::size_t readSize : {1u, 5u, 64u, 1000u, 70000u}) {
            Receiver receiver(chunkSize);
            EXPECT_EQ(receiver.feed(stream, readSize), PacketAssembler::Cut::Wait);
            ASSERT_EQ(receiver.received.size(), bodySizes.size()) << "chunks " << chunkSize << ", reads " << readSize;
            for (std::size_t i = 0; i < bodySizes.size(); ++i) {
                const auto opcode = static_cast<std::uint16_t>(i);
                EXPECT_EQ(receiver.received[i].opcode, opcode);
                EXPECT_EQ(receiver.received[i].body, bodyOf(opcode, bodySizes[i]))
                    << "chunks " << chunkSize << ", reads " << readSize << ", packet " << i;
            }
            // Nothing may be left over once the last packet is cut.
            EXPECT_EQ(receiver.queued(), 0u);
        }
    }
}

TEST_F(PacketAssemblerTest, OnlyAPacketAcrossAChunkBorderTakesAChunkList) {
    // Three small packets, the second split across two reads that go on in the same chunk.
    Receiver receiver(64);
    const std::vector<std::uint8_t> small = streamOf({4, 12, 4});
    // The packets take 14, 22 and 14 bytes, 50 in all. A cut at 20 falls 6 bytes into the second
    // one, inside its head.
    receiver.feed({small.begin(), small.begin() + 20}, 64);
    receiver.feed({small.begin() + 20, small.end()}, 64);
    ASSERT_EQ(receiver.received.size(), 3u);
    EXPECT_EQ(receiver.pool().freeListCount(), 0u) << "packets inside one chunk share it and take no list";

    // The next packet starts at byte 50 of the 64-byte chunk: it crosses into the next one.
    const std::vector<std::uint8_t> crossing = streamOf({20});
    // 30 bytes from position 50: 14 fill the first chunk and 16 go into the next, so this packet
    // cannot be one piece of a single chunk.
    receiver.feed(crossing, 64);
    ASSERT_EQ(receiver.received.size(), 4u);
    EXPECT_EQ(receiver.received[3].body, bodyOf(0, 20));
    EXPECT_EQ(receiver.pool().freeListCount(), 1u) << "its list went back to the pool";
}

TEST_F(PacketAssemblerTest, BrokenHeadsStopTheStreamAfterThePacketsBeforeThem) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> head;
    } cases[] = {
        {"wrong magic", {0x6E, 0xDC, 0x0A, 0x00, 0, 0, 0, 0, 0, 0}},
        {"length below the head", {0xDC, 0x6E, 0x09, 0x00, 0, 0, 0, 0, 0, 0}},
        {"length 0", {0xDC, 0x6E, 0x00, 0x00, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (std::size_t chunkSize : {16u, 4096u}) {
            Receiver receiver(chunkSize);
            std::vector<std::uint8_t> stream = streamOf({3, 9});
            stream.insert(stream.end(), c.head.begin(), c.head.end());
            const std::vector<std::uint8_t> after = streamOf({1});
            stream.insert(stream.end(), after.begin(), after.end());
            // The good packets take 13 + 19 = 32 bytes. In reads of 3 the broken head starts in
            // the middle of a read, and feed stops before the packet after it has been fed.
            EXPECT_EQ(receiver.feed(stream, 3), PacketAssembler::Cut::Broken) << c.what;
            EXPECT_EQ(receiver.received.size(), 2u) << c.what << ", chunks " << chunkSize;
            EXPECT_TRUE(support::loggedStartingWith("broken packet stream")) << c.what;
            // Emptied for each round, so a line logged by an earlier case cannot satisfy the next
            // one.
            engine::logcapture::clear();
        }
    }
}
