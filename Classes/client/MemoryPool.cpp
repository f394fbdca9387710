/*
 * Recycles chunks through a free list that is filled at construction. Aquire draws from its front
 * and Release returns chunks to its back, so both ends work on the same free_ queue.
 */
#include "client/MemoryPool.h"

#include "client/MemoryChunk.h"
#include "client/RefMemoryChunk.h"

namespace client {

MemoryPool::MemoryPool(std::size_t chunkSize, std::size_t maxFree) : chunkSize_(chunkSize), maxFree_(maxFree) {
    for (std::size_t i = 0; i < maxFree; ++i) free_.push_back(new MemoryChunk(chunkSize));
}

MemoryPool::~MemoryPool() {
    for (MemoryChunk* chunk : free_) delete chunk;
}

MemoryChunk* MemoryPool::take() {
    // An empty list is no error: the pool grows on demand, without an upper limit.
    if (free_.empty()) return new MemoryChunk(chunkSize_);
    MemoryChunk* chunk = free_.front();
    free_.pop_front();
    return chunk;
}

template <class Container>
void MemoryPool::aquireInto(Container& out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out.emplace_back(this, take());
}

void MemoryPool::Aquire(std::vector<RefMemoryChunk>& out, std::size_t n) {
    out.reserve(out.size() + n);
    aquireInto(out, n);
}

void MemoryPool::Aquire(std::deque<RefMemoryChunk>& out, std::size_t n) { aquireInto(out, n); }

void MemoryPool::Release(MemoryChunk* chunk) {
    // Chunks beyond maxFree_ are deleted, so a burst does not hold its memory for good.
    if (free_.size() < maxFree_) {
        free_.push_back(chunk);
    } else {
        delete chunk;
    }
}

}  // namespace client
