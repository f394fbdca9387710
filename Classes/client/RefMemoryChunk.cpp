/*
 * Implements assignment for counted chunk references and the return of a chunk to its pool when
 * the count reaches zero.
 */
#include "client/RefMemoryChunk.h"

#include <utility>

#include "client/MemoryChunk.h"
#include "client/MemoryPool.h"

namespace client {

RefMemoryChunk& RefMemoryChunk::operator=(const RefMemoryChunk& other) {
    if (this != &other) {
        // The copy counts the new chunk before the old one is released.
        RefMemoryChunk copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RefMemoryChunk& RefMemoryChunk::operator=(RefMemoryChunk&& other) noexcept {
    if (this != &other) {
        // Overwriting chunk_ first would lose the old reference uncounted.
        ReleaseChunk();
        pool_ = std::exchange(other.pool_, nullptr);
        chunk_ = std::exchange(other.chunk_, nullptr);
        data_ = std::exchange(other.data_, nullptr);
        position_ = std::exchange(other.position_, 0);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

void RefMemoryChunk::giveBack() { pool_->Release(chunk_); }

}  // namespace client
