#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "client/RefMemoryChunk.h"

namespace client {

struct MemoryChunk;

// Free list of equal-sized chunks, so that steady traffic allocates nothing.
// Chunks still referenced when the pool dies are not the pool's: owners release their references first.
class MemoryPool {
public:
    MemoryPool(std::size_t chunkSize, std::size_t maxFree);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // Appends n references, each to a whole chunk at position 0.
    void Aquire(std::vector<RefMemoryChunk>& out, std::size_t n);
    void Aquire(std::deque<RefMemoryChunk>& out, std::size_t n);
    // Called when the last reference to a chunk goes.
    void Release(MemoryChunk* chunk);
    // Chunk-reference lists for packets, handed out with the room they grew to before, so that
    // a packet's storage is not allocated anew for every packet.
    // Every packet takes one and gives it back, so both are inline.
    std::vector<RefMemoryChunk> AquireList() {
        std::vector<RefMemoryChunk> list;
        if (freeLists_.empty()) {
            list.reserve(ListRoom);
        } else {
            list.swap(freeLists_.back());
            freeLists_.pop_back();
        }
        return list;
    }
    // Releases the list's references and keeps its room for the next packet.
    void ReleaseList(std::vector<RefMemoryChunk>& list) {
        list.clear();
        if (list.capacity() > 0 && freeLists_.size() < ListsKept) freeLists_.push_back(std::move(list));
    }

    std::size_t chunkSize() const { return chunkSize_; }
    std::size_t freeCount() const { return free_.size(); }
    std::size_t freeListCount() const { return freeLists_.size(); }

private:
    // Packets alive at once: the one being handled and the requests it sends.
    static constexpr std::size_t ListsKept = 16;
    // Room for a packet of up to three chunks before its list has to grow.
    static constexpr std::size_t ListRoom = 4;

    MemoryChunk* take();
    template <class Container>
    void aquireInto(Container& out, std::size_t n);

    std::size_t chunkSize_;
    std::size_t maxFree_;
    std::deque<MemoryChunk*> free_;
    std::vector<std::vector<RefMemoryChunk>> freeLists_;
};

}  // namespace client
