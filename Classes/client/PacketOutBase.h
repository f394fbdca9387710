#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "client/LittleEndian.h"
#include "client/Packet.h"

namespace client {

class MemoryPool;

// Writer over pooled chunks; grows by acquiring chunks, so writing never fails for lack of room.
// Content that cannot fit the 16-bit length fields is refused: the packet is marked and never sent.
class PacketOutBase : public Packet {
public:
    explicit PacketOutBase(MemoryPool& pool);

    // Grows the capacity first, so the content up to the position is always backed by chunks.
    void SkipTo(std::size_t position);
    void PutByte(const void* bytes, std::size_t n);
    void WriteString(const char* text);
    void WriteString(const std::string& text);
    // One field of the given type; the type is always spelled out: Write<std::uint16_t>(x).
    template <little_endian::Field T>
    void Write(std::type_identity_t<T> value) {
        auto bytes = little_endian::encode<T>(value);
        PutByte(bytes.data(), bytes.size());
    }
    void WriteBoolean(bool value) { Write<bool>(value); }

    // Acquires enough further chunks for n + 10 bytes.
    void AquireMemory(std::size_t n);
    // Copies of the chunk references that hold the content, the last one cut to the size.
    std::vector<RefMemoryChunk> FetchData() const;

    bool refused() const { return refused_; }
    std::size_t capacity() const { return capacity_; }

private:
    bool fits(std::size_t end);
    void writeCountedBytes(const char* bytes, std::size_t n);

    std::size_t capacity_ = 0;
    bool refused_ = false;
};

}  // namespace client
