#include "client/RefMemoryChunk.h"

#include <utility>

#include "client/MemoryChunk.h"
#include "client/MemoryPool.h"

namespace client {

RefMemoryChunk::RefMemoryChunk(MemoryPool* pool, MemoryChunk* chunk)
    : pool_(pool), chunk_(chunk), data_(chunk->data.get()), length_(chunk->size) {
    retain();
}

RefMemoryChunk::RefMemoryChunk(const RefMemoryChunk& other, std::size_t offset, std::size_t length)
    : pool_(other.pool_), chunk_(other.chunk_), data_(other.data_ + offset), length_(length) {
    retain();
}

RefMemoryChunk::RefMemoryChunk(const RefMemoryChunk& other)
    : pool_(other.pool_), chunk_(other.chunk_), data_(other.data_), position_(other.position_), length_(other.length_) {
    retain();
}

RefMemoryChunk::RefMemoryChunk(RefMemoryChunk&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)),
      chunk_(std::exchange(other.chunk_, nullptr)),
      data_(std::exchange(other.data_, nullptr)),
      position_(std::exchange(other.position_, 0)),
      length_(std::exchange(other.length_, 0)) {}

RefMemoryChunk& RefMemoryChunk::operator=(const RefMemoryChunk& other) {
    if (this != &other) {
        RefMemoryChunk copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RefMemoryChunk& RefMemoryChunk::operator=(RefMemoryChunk&& other) noexcept {
    if (this != &other) {
        ReleaseChunk();
        pool_ = std::exchange(other.pool_, nullptr);
        chunk_ = std::exchange(other.chunk_, nullptr);
        data_ = std::exchange(other.data_, nullptr);
        position_ = std::exchange(other.position_, 0);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

void RefMemoryChunk::retain() {
    if (chunk_) ++chunk_->referenceCount;
}

void RefMemoryChunk::ReleaseChunk() {
    if (chunk_ && --chunk_->referenceCount == 0) pool_->Release(chunk_);
    pool_ = nullptr;
    chunk_ = nullptr;
    data_ = nullptr;
    position_ = 0;
    length_ = 0;
}

void RefMemoryChunk::dropFront(std::size_t n) {
    data_ += n;
    length_ -= n;
    position_ = 0;
}

}  // namespace client
