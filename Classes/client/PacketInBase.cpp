#include "client/PacketInBase.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "client/ChunkQueue.h"
#include "client/MemoryPool.h"

namespace client {

PacketInBase::PacketInBase(std::vector<RefMemoryChunk>&& chunks, MemoryPool& pool) : Packet(pool, std::move(chunks)) {
    measureChunks();
}

PacketInBase::PacketInBase(std::vector<RefMemoryChunk>&& chunks) {
    chunks_.swap(chunks);
    measureChunks();
}

PacketInBase::PacketInBase(MemoryPool& pool, std::deque<RefMemoryChunk>& received, std::size_t length)
    : Packet(pool, pool.AquireList()) {
    // Received chunks stand at position 0: the queue only ever narrows them from the front.
    size_ = length;
    moveFrontBytes(received, length, chunks_);
    enterChunk();
}

void PacketInBase::measureChunks() {
    for (RefMemoryChunk& chunk : chunks_) {
        chunk.setPosition(0);
        size_ += chunk.length();
    }
    enterChunk();
}

void PacketInBase::enterChunk() {
    std::span<const RefMemoryChunk> chunks = parts();
    if (chunkIndex_ < chunks.size()) {
        const RefMemoryChunk& chunk = chunks[chunkIndex_];
        cursor_ = chunk.data() + chunk.position();
        chunkEnd_ = chunk.data() + chunk.length();
    } else {
        cursor_ = chunkEnd_ = nullptr;
    }
}

void PacketInBase::readAcross(std::uint8_t* destination, std::size_t n) {
    if (n > remaining()) throwNoMoreData();
    position_ += n;
    if (n <= sizeof(std::uint64_t)) {
        // A field across a border: byte by byte costs less than a copy call per piece.
        for (std::size_t i = 0; i < n; ++i) {
            while (cursor_ == chunkEnd_) {
                ++chunkIndex_;
                enterChunk();
            }
            destination[i] = *cursor_++;
        }
        return;
    }
    std::size_t done = 0;
    while (done < n) {
        if (cursor_ == chunkEnd_) {
            ++chunkIndex_;
            enterChunk();
        }
        std::size_t take = std::min(static_cast<std::size_t>(chunkEnd_ - cursor_), n - done);
        std::memcpy(destination + done, cursor_, take);
        cursor_ += take;
        done += take;
    }
}

void PacketInBase::throwNoMoreData() { throw std::out_of_range("Packet::GetByte no more data"); }

void PacketInBase::skipOutside(std::size_t position) {
    if (position > size_) throwNoMoreData();
    placeAt(position);
    enterChunk();
}

std::uint16_t PacketInBase::ReadCount(std::size_t bytesEach) {
    const std::size_t start = position();
    const std::uint16_t count = ReadUShort();
    if (count * bytesEach > remaining()) {
        SkipTo(start);
        throwNoMoreData();
    }
    return count;
}

std::string PacketInBase::ReadString() {
    const std::uint16_t n = ReadCount(1);
    std::string text(n, '\0');
    GetByte(text.data(), n);
    return text;
}

}  // namespace client
