/*
 * Reads a received packet across the borders of its chunks. The current chunk is kept as a range
 * of packet positions, chunkStart_ to chunkEnd_, which enterChunk must renew whenever chunkIndex_
 * changes. Size checks come before a read or skip moves anything, so a refused one leaves the
 * position where it was.
 */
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

// Without a pool, pool_ stays null and the list is simply destroyed with the packet.
PacketInBase::PacketInBase(std::vector<RefMemoryChunk>&& chunks) {
    chunks_.swap(chunks);
    measureChunks();
}

PacketInBase::PacketInBase(MemoryPool& pool, std::deque<RefMemoryChunk>& received, std::size_t length)
    : Packet(pool, pool.AquireList()) {
    // Received chunks stand at position 0: the queue only ever narrows them from the front.
    size_ = length;
    moveFrontBytes(received, length, chunks_);
    enterChunk(0);
}

void PacketInBase::measureChunks() {
    for (RefMemoryChunk& chunk : chunks_) {
        chunk.setPosition(0);
        size_ += chunk.length();
    }
    enterChunk(0);
}

void PacketInBase::enterChunk(std::size_t start) {
    std::span<const RefMemoryChunk> chunks = parts();
    chunkStart_ = chunkEnd_ = start;
    origin_ = 0;
    if (chunkIndex_ < chunks.size()) {
        // The origin plus a packet position gives the byte's address: data at 5000 entered at
        // position 4096 gives 904, and position 4100 then maps to 5004. The arithmetic is
        // unsigned, so a wrap below zero cancels out.
        origin_ = reinterpret_cast<std::uintptr_t>(chunks[chunkIndex_].data()) - start;
        chunkEnd_ = start + chunks[chunkIndex_].length();
    }
}

void PacketInBase::readAcross(std::uint8_t* destination, std::size_t n) {
    if (n > remaining()) throwNoMoreData();
    for (std::size_t done = 0; done < n;) {
        // The step to the next chunk waits until more bytes are wanted, so a read that ends on a
        // border does not look beyond it.
        if (position_ == chunkEnd_) {
            ++chunkIndex_;
            enterChunk(chunkEnd_);
        }
        const std::size_t take = std::min(chunkEnd_ - position_, n - done);
        std::memcpy(destination + done, atPosition(), take);
        position_ += take;
        done += take;
    }
}

void PacketInBase::throwNoMoreData() { throw std::out_of_range("Packet::GetByte no more data"); }

void PacketInBase::skipOutside(std::size_t position) {
    if (position > size_) throwNoMoreData();
    placeAt(position);
    // placeAt left the current chunk's own position at the offset of position inside it.
    const std::span<const RefMemoryChunk> chunks = parts();
    // Position 100 at offset 36 of its chunk gives a chunk start of 64.
    enterChunk(chunkIndex_ < chunks.size() ? position - chunks[chunkIndex_].position() : position);
}

std::uint16_t PacketInBase::ReadCount(std::size_t bytesEach) {
    const std::size_t start = position();
    const std::uint16_t count = ReadUShort();
    // A count of 300 with 4 bytes each needs 1200; when only 1000 remain, the position returns to
    // before the count and the call throws.
    if (count * bytesEach > remaining()) {
        SkipTo(start);
        throwNoMoreData();
    }
    return count;
}

std::string PacketInBase::ReadString() {
    const std::uint16_t n = ReadCount(1);
    // ReadCount has checked that n bytes remain, so the string is not sized for data the packet
    // lacks.
    std::string text(n, '\0');
    GetByte(text.data(), n);
    return text;
}

}  // namespace client
