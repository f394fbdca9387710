#pragma once

#include <cstddef>
#include <cstdint>

namespace client {

class MemoryPool;
struct MemoryChunk;

// A counted reference to a window of a pooled chunk. Copies share the chunk; the last
// reference to go gives the chunk back to its pool.
class RefMemoryChunk {
public:
    RefMemoryChunk() = default;
    // A new reference to the whole of a chunk.
    RefMemoryChunk(MemoryPool* pool, MemoryChunk* chunk);
    // A new reference to part of another reference's window.
    RefMemoryChunk(const RefMemoryChunk& other, std::size_t offset, std::size_t length);
    RefMemoryChunk(const RefMemoryChunk& other);
    RefMemoryChunk(RefMemoryChunk&& other) noexcept;
    RefMemoryChunk& operator=(const RefMemoryChunk& other);
    RefMemoryChunk& operator=(RefMemoryChunk&& other) noexcept;
    ~RefMemoryChunk() { ReleaseChunk(); }

    // Drops this reference and clears every field.
    void ReleaseChunk();

    std::uint8_t* data() const { return data_; }
    std::size_t length() const { return length_; }
    std::size_t position() const { return position_; }
    void setPosition(std::size_t position) { position_ = position; }
    std::size_t remaining() const { return length_ - position_; }
    // Narrows the window from the front (the part already written or read is gone).
    void dropFront(std::size_t n);
    void setLength(std::size_t length) { length_ = length; }
    MemoryChunk* chunk() const { return chunk_; }

private:
    void retain();

    MemoryPool* pool_ = nullptr;
    MemoryChunk* chunk_ = nullptr;
    std::uint8_t* data_ = nullptr;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};

}  // namespace client
