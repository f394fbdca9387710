/*
 * Tests packets and their memory without a connection. PacketOut is checked by the bytes it would
 * send, PacketIn by reading hand-written bytes split over chunks of various sizes, and MemoryPool
 * by its free counts as packets come and go. The two directions use mirrored magics, 6E DC out and
 * DC 6E in, so an outgoing packet has to be patched before it can be read back. Much of the file
 * is about limits: failed reads must leave the position alone, and refused writes must leave the
 * packet unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hex.h"
#include "client/MemoryChunk.h"
#include "client/MemoryPool.h"
#include "client/PacketIn.h"
#include "client/PacketOut.h"
#include "engine/Log.h"
#include "support/PacketBytes.h"

using client::MemoryPool;
using client::PacketIn;
using client::PacketOut;
using client::RefMemoryChunk;
using wiretest::fromHex;
using wiretest::toHex;
using wiretest::wireBytes;

namespace {

PacketIn packetFrom(MemoryPool& pool, const std::vector<std::uint8_t>& bytes, std::vector<std::size_t> windows) {
    return support::packetFrom(pool, bytes.data(), bytes.size(), std::move(windows));
}

std::vector<std::uint8_t> head(std::uint16_t opcode, std::size_t bodySize) {
    // The length includes the head. The body itself is not added here; the caller appends as many
    // bytes as it announced.
    auto length = static_cast<std::uint16_t>(10 + bodySize);
    return {0xDC, 0x6E, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(opcode), static_cast<std::uint8_t>(opcode >> 8), 0, 0, 0, 0};
}

// The length field of the head as it would be sent.
std::string lengthField(PacketOut& packet) {
    // wireBytes writes the head only if that has not happened yet, so this shows the stored
    // length, which may be older than the body.
    std::vector<std::uint8_t> bytes = wireBytes(packet);
    return toHex({bytes.begin() + 2, bytes.begin() + 4});
}

}  // namespace

TEST(PacketOut, HeadBytes) {
    MemoryPool pool(64, 16);
    struct Case {
        std::uint16_t opcode;
        std::size_t body;
        const char* head;
    } cases[] = {
        {7, 0, "6E DC 0A 00 07 00 00 00 00 00"},
        {1, 12, "6E DC 16 00 01 00 00 00 00 00"},
        {0x1234, 300, "6E DC 36 01 34 12 00 00 00 00"},
    };
    for (const Case& c : cases) {
        PacketOut packet(c.opcode, 10, pool);
        std::vector<std::uint8_t> body(c.body, 0xAB);
        packet.PutByte(body.data(), body.size());
        std::vector<std::uint8_t> bytes = wireBytes(packet);
        ASSERT_EQ(bytes.size(), 10 + c.body);
        EXPECT_EQ(toHex({bytes.begin(), bytes.begin() + 10}), c.head) << c.opcode;
    }
}

TEST(PacketOut, FieldEncodings) {
    MemoryPool pool(64, 16);
    PacketOut packet(2, 10, pool);
    packet.Write<std::uint8_t>(0xFE);
    packet.Write<std::uint16_t>(0x1234);
    packet.Write<std::uint32_t>(0xA1B2C3D4u);
    packet.Write<std::uint64_t>(0x0102030405060708ull);
    packet.Write<std::int8_t>(-1);
    packet.Write<std::int16_t>(-2);
    packet.Write<std::int32_t>(-3);
    packet.Write<float>(1.0f);
    packet.WriteBoolean(true);
    packet.WriteBoolean(false);
    packet.WriteString("ab");
    packet.WriteString(std::string());
    std::vector<std::uint8_t> bytes = wireBytes(packet);
    // Numbers go low byte first, so 1.0f (0x3F800000) is 00 00 80 3F. A string is a 16-bit byte
    // count and then its bytes without a terminator: "ab" is 02 00 61 62 and an empty string just
    // 00 00.
    EXPECT_EQ(toHex({bytes.begin() + 10, bytes.end()}),
              "FE 34 12 D4 C3 B2 A1 08 07 06 05 04 03 02 01 FF FE FF FD FF FF FF 00 00 80 3F 01 00 02 00 61 62 00 00");
    EXPECT_EQ(lengthField(packet), "2C 00");  // 44 = 10 + 34
}

TEST(PacketOut, WriteHeadOnceUnlessForced) {
    MemoryPool pool(64, 16);
    PacketOut packet(3, 10, pool);
    packet.Write<std::uint16_t>(9);
    packet.WriteHead(false);
    EXPECT_EQ(packet.position(), 10u);
    // Writing the head left the position at 10, the start of the body. Without this skip the next
    // write would overwrite the 9.
    packet.SkipTo(packet.size());
    packet.Write<std::uint32_t>(1);
    packet.WriteHead(false);
    EXPECT_EQ(lengthField(packet), "0C 00") << "not rewritten";
    // Forcing takes in the later write: 10 + 2 + 4 = 16 = 0x10, where the first head said 12.
    packet.WriteHead(true);
    EXPECT_EQ(lengthField(packet), "10 00");
}

TEST(PacketOut, LongStringCrossesChunksAndReadsBack) {
    MemoryPool pool(64, 16);
    std::string text;
    for (int i = 0; i < 70; ++i) text += static_cast<char>('A' + i % 26);
    PacketOut packet(5, 20, pool);
    EXPECT_EQ(packet.capacity(), 64u);
    packet.WriteString(text);
    packet.Write<std::uint32_t>(0xCAFEBABE);
    // 10 + 2 + 70 + 4 = 86 bytes do not fit the first 64-byte chunk, so the packet had to grow,
    // and the text runs across the border.
    EXPECT_GT(packet.capacity(), 64u);
    std::vector<std::uint8_t> bytes = wireBytes(packet);
    ASSERT_EQ(bytes.size(), 10u + 2 + 70 + 4);

    std::vector<std::uint8_t> incoming = bytes;
    // PacketIn expects the magic of the other direction, so the first two bytes are swapped before
    // reading back.
    incoming[0] = 0xDC;
    incoming[1] = 0x6E;
    PacketIn in = packetFrom(pool, incoming, {64});
    in.ReadHead();
    EXPECT_EQ(in.opcode(), 5);
    EXPECT_EQ(in.ReadString(), text);
    EXPECT_EQ(in.ReadUInt(), 0xCAFEBABEu);
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(PacketOut, TooLongContentIsRefused) {
    MemoryPool pool(64, 16);
    engine::logcapture::clear();
    PacketOut longString(1, 10, pool);
    longString.WriteString(std::string(70000, 'x'));
    EXPECT_TRUE(longString.refused());
    // The string is refused as a whole: neither its count nor part of its text was written, and
    // only the head's 10 bytes remain.
    EXPECT_EQ(longString.size(), 10u);

    PacketOut longBody(1, 10, pool);
    std::vector<std::uint8_t> block(30000, 1);
    longBody.PutByte(block.data(), block.size());
    longBody.PutByte(block.data(), block.size());
    EXPECT_FALSE(longBody.refused());
    // Two blocks make 60010 bytes; a third would make 90010, more than the 65535 a length can
    // hold. The block is refused whole and the size stays at 60010.
    longBody.PutByte(block.data(), block.size());
    EXPECT_TRUE(longBody.refused());
    EXPECT_EQ(longBody.size(), 60010u);
    // One line for each of the two refused packets.
    EXPECT_EQ(engine::logcapture::lines().size(), 2u);

    PacketOut longest(1, 10, pool);  // exactly 65535 bytes still fits
    // The 10 of the head and the 2 of the string count leave 65523 characters.
    std::vector<std::uint8_t> rest(65535 - 10 - 2, 'y');
    longest.WriteString(std::string(rest.begin(), rest.end()));
    EXPECT_FALSE(longest.refused());
    EXPECT_EQ(lengthField(longest), "FF FF");
}

TEST(PacketIn, ReadsHandWrittenBytesAcrossAnyChunking) {
    std::vector<std::uint8_t> body = fromHex(
        "FE 34 12 D4 C3 B2 A1 08 07 06 05 04 03 02 01 FF FE FF 00 00 80 3F 01 02 03 00 C3 A9 7A 00 00");
    std::vector<std::uint8_t> bytes = head(0x0203, body.size());
    bytes[8] = 0x09;  // extra word
    bytes.insert(bytes.end(), body.begin(), body.end());
    // With a window of 1 each field longer than a byte crosses chunk borders; with 64 the packet
    // lies in one piece. The values read must be the same.
    for (std::size_t window : {1u, 2u, 3u, 7u, 10u, 64u}) {
        MemoryPool pool(64, 16);
        PacketIn in = packetFrom(pool, bytes, {window});
        in.ReadHead();
        EXPECT_EQ(in.opcode(), 0x0203);
        EXPECT_EQ(in.extra(), 9);
        EXPECT_EQ(in.position(), 10u);
        EXPECT_EQ(in.ReadByte(), 0xFE);
        EXPECT_EQ(in.ReadUShort(), 0x1234);
        EXPECT_EQ(in.ReadUInt(), 0xA1B2C3D4u);
        EXPECT_EQ(in.Read<std::uint64_t>(), 0x0102030405060708ull);
        EXPECT_EQ(in.Read<std::int8_t>(), -1);
        EXPECT_EQ(in.Read<std::int16_t>(), -2);
        EXPECT_EQ(in.ReadFloat(), 1.0f);
        EXPECT_TRUE(in.ReadBoolean());
        EXPECT_FALSE(in.ReadBoolean()) << "02 reads as false";
        // The count of 3 is in bytes, not characters: C3 A9 is one character in UTF-8 and 7A is
        // the z.
        EXPECT_EQ(in.ReadString(), "\xC3\xA9z");
        EXPECT_EQ(in.ReadString(), "");
        EXPECT_EQ(in.remaining(), 0u) << "window " << window;
    }
}

TEST(PacketIn, ReadingPastTheEndThrowsAndKeepsThePosition) {
    MemoryPool pool(64, 16);
    std::vector<std::uint8_t> bytes = head(1, 3);
    bytes.insert(bytes.end(), {1, 2, 3});
    PacketIn in = packetFrom(pool, bytes, {4});
    in.ReadHead();
    try {
        // Four bytes are asked for and three are left. The read must fail before it takes
        // anything, which the position and the next read confirm.
        in.ReadUInt();
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Packet::GetByte no more data");
    }
    EXPECT_EQ(in.position(), 10u);
    EXPECT_EQ(in.ReadUShort(), 0x0201);
    // One byte is left, not even enough for the string's 2-byte count.
    EXPECT_THROW(in.ReadString(), std::out_of_range);
    // The end itself is a valid position, as other tests here use it; one past it is not.
    EXPECT_THROW(in.SkipTo(in.size() + 1), std::out_of_range);
}

TEST(PacketIn, ACountTheRestCannotHoldThrowsBeforeAnythingIsSized) {
    MemoryPool pool(64, 16);
    std::vector<std::uint8_t> bytes = head(1, 6);
    bytes.insert(bytes.end(), {0x02, 0x00, 0x01, 0x00, 0x02, 0x00});  // two u16 entries
    PacketIn in = packetFrom(pool, bytes, {64});
    in.ReadHead();
    // The count says 2, and two entries of at least 3 bytes need 6, but only 4 follow it. As
    // 2-byte entries they fit exactly, so ReadList below succeeds from the same place.
    EXPECT_THROW(in.ReadCount(3), std::out_of_range);
    EXPECT_EQ(in.position(), 10u) << "the count stays unread";
    EXPECT_EQ(in.ReadList<std::uint16_t>(), (std::vector<std::uint16_t>{1, 2}));

    std::vector<std::uint8_t> huge = head(1, 3);
    huge.insert(huge.end(), {0xFF, 0xFF, 0x41});  // 65535 entries, or a string that long, then one byte
    PacketIn cut = packetFrom(pool, huge, {64});
    cut.ReadHead();
    // 65535 entries of 4 bytes are announced with one byte left. The check comes before the list
    // is sized, so a false count cannot cause a large allocation.
    EXPECT_THROW(cut.ReadList<std::uint32_t>(), std::out_of_range);
    EXPECT_THROW(cut.ReadString(), std::out_of_range);
    // Both failed reads left the count unread: its 2 bytes and the one after it.
    EXPECT_EQ(cut.remaining(), 3u);
}

TEST(PacketIn, NonZeroReservedWordIsRejected) {
    MemoryPool pool(64, 16);
    std::vector<std::uint8_t> bytes = head(1, 0);
    // High byte of the reserved word in bytes 6 and 7. Building the packet accepts it; the check
    // is made in ReadHead.
    bytes[7] = 0x01;
    PacketIn in = packetFrom(pool, bytes, {64});
    try {
        in.ReadHead();
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "bad packet signature, the packet is broken");
    }
}

TEST(PacketIn, SkipsBackAndForthAndReadsFromAnyPlaceInAnyChunking) {
    std::vector<std::uint8_t> bytes = head(1, 16);
    for (std::uint8_t b = 0; b < 16; ++b) bytes.push_back(static_cast<std::uint8_t>(0xA0 + b));
    // Expected value taken straight from the raw bytes, low byte first; the shift binds tighter
    // than the or.
    auto u16At = [&bytes](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    for (std::size_t window : {1u, 2u, 3u, 5u, 7u, 64u}) {
        MemoryPool pool(64, 16);
        PacketIn in = packetFrom(pool, bytes, {window});
        in.ReadHead();
        while (in.remaining() >= 4) in.ReadUInt();
        // back from the end, forward a little, back to the start of the body, forward to the end
        for (std::size_t at : {21u, 12u, 13u, 17u, 10u, 24u}) {
            in.SkipTo(at);
            EXPECT_EQ(in.position(), at);
            // The read moves on by two, so each skip starts from at + 2. The last place, 24, is
            // where the final two of the 26 bytes lie, which is why the next ReadByte throws.
            EXPECT_EQ(in.ReadUShort(), u16At(at)) << "window " << window << ", at " << at;
            EXPECT_EQ(in.remaining(), in.size() - at - 2);
        }
        EXPECT_THROW(in.ReadByte(), std::out_of_range);
        in.SkipTo(in.size());
        EXPECT_EQ(in.remaining(), 0u);
    }
}

TEST(PacketIn, SkipToAndDump) {
    MemoryPool pool(64, 16);
    std::vector<std::uint8_t> bytes = head(1, 4);
    bytes.insert(bytes.end(), {0x10, 0x20, 0x30, 0x40});
    PacketIn in = packetFrom(pool, bytes, {3, 5});
    // Skips straight over the head, which works without calling ReadHead first.
    in.SkipTo(12);
    EXPECT_EQ(in.ReadUShort(), 0x4030);
    in.SkipTo(10);
    EXPECT_EQ(in.ReadByte(), 0x10);
    in.SkipTo(12);  // forward inside the current chunk, then a read across the next border
    EXPECT_EQ(in.ReadUShort(), 0x4030);
    EXPECT_EQ(in.remaining(), 0u);
    // Dump prints the whole packet from its first byte in decimal, each value followed by a comma,
    // although the position is already at the end: 220,110 is DC 6E.
    EXPECT_EQ(in.Dump(), "220,110,14,0,1,0,0,0,0,0,16,32,48,64,");
}

TEST(MemoryPool, ChunksComeBackWhenTheLastReferenceGoes) {
    MemoryPool pool(64, 4);
    EXPECT_EQ(pool.freeCount(), 4u);
    std::vector<RefMemoryChunk> refs;
    pool.Aquire(refs, 6);  // two more than were free: allocated
    EXPECT_EQ(pool.freeCount(), 0u);
    RefMemoryChunk shared(refs[0], 8, 16);
    EXPECT_EQ(refs[0].chunk()->referenceCount, 2u);
    // Six chunks were out and shared still holds one, so five are released. The pool keeps four
    // and lets the fifth go.
    refs.clear();
    EXPECT_EQ(pool.freeCount(), 4u) << "only up to the maximum are kept";
    // The last reference frees the sixth chunk, but the pool is already full, so the count does
    // not rise.
    shared.ReleaseChunk();
    EXPECT_EQ(pool.freeCount(), 4u);
    EXPECT_EQ(shared.data(), nullptr);
    EXPECT_EQ(shared.length(), 0u);
}

TEST(MemoryPool, SteadyTrafficReusesChunks) {
    MemoryPool pool(64, 8);
    for (int i = 0; i < 3; ++i) {
        PacketOut packet(1, 100, pool);  // 2 chunks
        packet.WriteString("hello");
        // The count is the same in each round because the packet's destructor returns its 2
        // chunks; a leak would lower it round by round.
        EXPECT_EQ(pool.freeCount(), 6u);
    }
    EXPECT_EQ(pool.freeCount(), 8u);
}

TEST(MemoryPool, PacketsGiveTheirChunkListsBack) {
    MemoryPool pool(64, 8);
    std::vector<RefMemoryChunk> list = pool.AquireList();
    pool.Aquire(list, 6);
    // The address of the vector's storage, compared later to tell reuse from a fresh allocation.
    const RefMemoryChunk* room = list.data();
    pool.ReleaseList(list);
    EXPECT_EQ(pool.freeCount(), 8u) << "its chunks are released";
    std::vector<RefMemoryChunk> again = pool.AquireList();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), room) << "the same room, not a new allocation";
    // Puts the list back so that the loop below starts with exactly one kept list for its first
    // request.
    pool.ReleaseList(again);

    for (int i = 0; i < 3; ++i) {
        PacketOut out(1, 100, pool);
        EXPECT_EQ(pool.freeListCount(), 0u) << "the request took the kept list";
        std::vector<std::uint8_t> bytes = head(1, 0);
        // Destroyed before out at the end of the round. Its list was not taken from the pool, so
        // only the list of out is kept.
        PacketIn in = packetFrom(pool, bytes, {});
        EXPECT_EQ(pool.freeListCount(), 0u);
    }
    EXPECT_EQ(pool.freeListCount(), 1u) << "only the pool's own lists come back";
    EXPECT_EQ(pool.freeCount(), 8u);

    std::vector<PacketOut*> alive;
    // The packets live at the same time, so each needs a list of its own and none can be reused in
    // between. Deleting them offers 40 lists, of which the pool keeps fewer.
    for (int i = 0; i < 40; ++i) alive.push_back(new PacketOut(1, 10, pool));
    for (PacketOut* packet : alive) delete packet;
    EXPECT_LT(pool.freeListCount(), 40u) << "lists kept are bounded";
}
