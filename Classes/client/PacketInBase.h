#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "client/LittleEndian.h"
#include "client/Packet.h"

namespace client {

// Reader over the chunks of one received packet; reading past the content throws
// std::out_of_range("Packet::GetByte no more data") and leaves the position unchanged.
// Reads keep the current chunk's data and the packet positions where its window starts and ends, so
// a field inside it costs one bounds check and one load, and moves only the position: no read waits
// on a pointer the one before it stored. The chunks' own positions are set only by SkipTo.
class PacketInBase : public Packet {
public:
    // Takes the chunks over (the vector is left empty).
    explicit PacketInBase(std::vector<RefMemoryChunk>&& chunks);
    // The same for a list taken from the pool, which gets it back with the packet.
    PacketInBase(std::vector<RefMemoryChunk>&& chunks, MemoryPool& pool);
    // Cuts the first length bytes (the queue holds at least that many) off a queue of received
    // chunks into a list of the pool's: whole chunks move over, a chunk the packet ends inside is shared.
    PacketInBase(MemoryPool& pool, std::deque<RefMemoryChunk>& received, std::size_t length);
    // The first length bytes of a queue of received chunks whose front chunk holds them all: the
    // packet shares that chunk, the queue's window is narrowed past it.
    PacketInBase(std::deque<RefMemoryChunk>& received, std::size_t length)
        : Packet(received.front(), length),
          origin_(reinterpret_cast<std::uintptr_t>(whole_.data())),
          chunkEnd_(length) {
        RefMemoryChunk& front = received.front();
        front.dropFront(length);
        if (front.length() == 0) received.pop_front();
    }

    // Only within the content: a reader never raises its size.
    void SkipTo(std::size_t position) {
        // The current chunk's window never reaches past the content.
        if (position >= chunkStart_ && position <= chunkEnd_) {
            position_ = position;
            return;
        }
        skipOutside(position);
    }
    void GetByte(void* destination, std::size_t n) {
        if (n > 0 && position_ + n <= chunkEnd_) {
            std::memcpy(destination, atPosition(), n);
            position_ += n;
            return;
        }
        readAcross(static_cast<std::uint8_t*>(destination), n);
    }
    // One field of the given type; the type is always spelled out: Read<std::uint64_t>().
    template <little_endian::Field T>
    T Read() {
        std::array<std::uint8_t, sizeof(T)> bytes;
        GetByte(bytes.data(), bytes.size());
        return little_endian::decode<T>(bytes);
    }
    // A u16 count of entries at least bytesEach long: a count the rest of the content cannot hold
    // throws like a short read, before a caller sizes anything by it.
    std::uint16_t ReadCount(std::size_t bytesEach);
    // A u16 count, then that many fields: a handler reads such a list whole before it uses it.
    template <little_endian::Field T>
    std::vector<T> ReadList() {
        std::vector<T> values(ReadCount(sizeof(T)));
        for (T& value : values) value = Read<T>();
        return values;
    }
    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::uint16_t ReadUShort() { return Read<std::uint16_t>(); }
    std::uint32_t ReadUInt() { return Read<std::uint32_t>(); }
    float ReadFloat() { return Read<float>(); }
    bool ReadBoolean() { return Read<bool>(); }
    std::string ReadString();

    std::size_t remaining() const { return size_ - position_; }

private:
    [[noreturn]] static void throwNoMoreData();
    // Size from the chunks' lengths, every chunk at its start.
    void measureChunks();
    // The checked read of fields that cross a chunk border or start at one.
    void readAcross(std::uint8_t* destination, std::size_t n);
    // Makes the chunk at chunkIndex_, whose window starts at the given packet position, the current one.
    void enterChunk(std::size_t start);
    // SkipTo a position outside the current chunk's window.
    void skipOutside(std::size_t position);

    // The current chunk's bytes at the position, from the address the packet's first byte would
    // have if all of it were laid out like that chunk: one add where a field is read.
    const std::uint8_t* atPosition() const { return reinterpret_cast<const std::uint8_t*>(origin_ + position_); }

    std::uintptr_t origin_ = 0;
    std::size_t chunkStart_ = 0;
    std::size_t chunkEnd_ = 0;
};

}  // namespace client
