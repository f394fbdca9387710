#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/MemoryPool.h"
#include "client/RefMemoryChunk.h"

namespace client {

// A game-server packet as a run of pooled chunks.
//
// Wire format, all integers little-endian at their natural width, no padding:
//   offset 0  u16 magic     client to server 0xDC6E (bytes 6E DC), server to client 0x6EDC (bytes DC 6E)
//   offset 2  u16 length    whole packet, head included: 10 to 65535
//   offset 4  u16 opcode
//   offset 6  u16 reserved  always 0
//   offset 8  u16 extra     kept, unused
//   offset 10 body          booleans one byte (true only when 1), floats IEEE single,
//                           strings a u16 byte count and the bytes (UTF-8, no terminator)
class Packet {
public:
    static constexpr std::size_t HeadSize = 10;
    static constexpr std::size_t MaxSize = 0xFFFF;
    static constexpr std::uint16_t MagicOut = 0xDC6E;
    static constexpr std::uint16_t MagicIn = 0x6EDC;

    Packet() = default;
    // Gives the chunk list back to the pool it came from; inline, as every packet goes this way.
    virtual ~Packet() {
        if (pool_) pool_->ReleaseList(chunks_);
    }
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    // Moves to a position (raising the size when it lies beyond) and marks the chunks before it used.
    void SkipTo(std::size_t position);
    // Debugging text: each content byte in decimal followed by a comma.
    std::string Dump() const;

    std::size_t size() const { return size_; }
    std::size_t position() const { return position_; }

protected:
    // A packet whose chunk list is the pool's and goes back to it.
    Packet(MemoryPool& pool, std::vector<RefMemoryChunk>&& chunks) : pool_(&pool), chunks_(std::move(chunks)) {}
    // A received packet of the first length bytes of a chunk's window, sharing the chunk.
    Packet(const RefMemoryChunk& chunk, std::size_t length) : whole_(chunk, 0, length), size_(length) {}

    // Copies n bytes in at the position, across chunks, and advances; the caller has made the room.
    void copyIn(const std::uint8_t* source, std::size_t n);
    // Sets the position and recomputes the current chunk and every chunk's own position.
    void placeAt(std::size_t position);
    // The chunks that hold the content: the one shared chunk, or the list.
    std::span<RefMemoryChunk> parts() { return whole_.chunk() ? std::span(&whole_, 1) : std::span(chunks_); }
    std::span<const RefMemoryChunk> parts() const {
        return whole_.chunk() ? std::span(&whole_, 1) : std::span(chunks_);
    }

    MemoryPool* pool_ = nullptr;
    std::vector<RefMemoryChunk> chunks_;
    // A received packet that lies inside one chunk holds a reference to its window here and takes
    // no list: most packets are far smaller than a receive chunk.
    RefMemoryChunk whole_;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    std::size_t chunkIndex_ = 0;

};

}  // namespace client
