#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "client/MemoryChunk.h"

namespace client {

class MemoryPool;

// A counted reference to a window of a pooled chunk. Copies share the chunk; the last
// reference to go gives the chunk back to its pool. Every packet makes and drops a few, so the
// counting is inline.
class RefMemoryChunk {
public:
    RefMemoryChunk() = default;
    // A new reference to the whole of a chunk.
    RefMemoryChunk(MemoryPool* pool, MemoryChunk* chunk)
        : pool_(pool), chunk_(chunk), data_(chunk->data.get()), length_(chunk->size) {
        retain();
    }
    // A new reference to part of another reference's window.
    RefMemoryChunk(const RefMemoryChunk& other, std::size_t offset, std::size_t length)
        : pool_(other.pool_), chunk_(other.chunk_), data_(other.data_ + offset), length_(length) {
        retain();
    }
    RefMemoryChunk(const RefMemoryChunk& other)
        : pool_(other.pool_), chunk_(other.chunk_), data_(other.data_), position_(other.position_),
          length_(other.length_) {
        retain();
    }
    RefMemoryChunk(RefMemoryChunk&& other) noexcept
        : pool_(std::exchange(other.pool_, nullptr)),
          chunk_(std::exchange(other.chunk_, nullptr)),
          data_(std::exchange(other.data_, nullptr)),
          position_(std::exchange(other.position_, 0)),
          length_(std::exchange(other.length_, 0)) {}
    RefMemoryChunk& operator=(const RefMemoryChunk& other);
    RefMemoryChunk& operator=(RefMemoryChunk&& other) noexcept;
    ~RefMemoryChunk() { ReleaseChunk(); }

    // Drops this reference and clears every field.
    void ReleaseChunk() {
        if (chunk_ && --chunk_->referenceCount == 0) giveBack();
        pool_ = nullptr;
        chunk_ = nullptr;
        data_ = nullptr;
        position_ = 0;
        length_ = 0;
    }

    std::uint8_t* data() const { return data_; }
    std::size_t length() const { return length_; }
    std::size_t position() const { return position_; }
    void setPosition(std::size_t position) { position_ = position; }
    std::size_t remaining() const { return length_ - position_; }
    // Narrows the window from the front (the part already written or read is gone).
    void dropFront(std::size_t n) {
        data_ += n;
        length_ -= n;
        position_ = 0;
    }
    void setLength(std::size_t length) { length_ = length; }
    MemoryChunk* chunk() const { return chunk_; }

private:
    void retain() {
        if (chunk_) ++chunk_->referenceCount;
    }
    void giveBack();

    MemoryPool* pool_ = nullptr;
    MemoryChunk* chunk_ = nullptr;
    std::uint8_t* data_ = nullptr;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};

}  // namespace client
