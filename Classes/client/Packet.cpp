/*
 * Keeps a packet's position in step with the chunks that hold its bytes: position_ counts from the
 * packet's start, chunkIndex_ tells which chunk it falls in, and each chunk has a position of its
 * own. SkipTo and copyIn have to leave these in agreement, since the next access starts from them.
 */
#include "client/Packet.h"

#include <algorithm>
#include <cstring>

namespace client {

void Packet::SkipTo(std::size_t position) {
    // A writer's chunk positions always follow the packet's, so a move forward inside the current
    // chunk changes that chunk alone.
    std::span<RefMemoryChunk> chunks = parts();
    // The comparison is strict: a move to the chunk's very end goes to placeAt, which makes the
    // next chunk current.
    if (position >= position_ && chunkIndex_ < chunks.size() &&
        position - position_ < chunks[chunkIndex_].remaining()) {
        RefMemoryChunk& chunk = chunks[chunkIndex_];
        chunk.setPosition(chunk.position() + (position - position_));
        position_ = position;
        size_ = std::max(size_, position);
        return;
    }
    placeAt(position);
}

void Packet::placeAt(std::size_t position) {
    position_ = position;
    size_ = std::max(size_, position);
    std::span<RefMemoryChunk> chunks = parts();
    // Stays at this value when the position lies at or beyond the end of the last chunk.
    chunkIndex_ = chunks.size();
    std::size_t start = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        RefMemoryChunk& chunk = chunks[i];
        std::size_t end = start + chunk.length();
        if (end <= position) {
            chunk.setPosition(chunk.length());
        } else if (start <= position) {
            // For position 100 in chunks of 64, the first is set to 64, the second becomes current
            // at 36 and later ones go to 0.
            chunk.setPosition(position - start);
            chunkIndex_ = i;
        } else {
            chunk.setPosition(0);
        }
        start = end;
    }
}

std::string Packet::Dump() const {
    std::string text;
    std::size_t left = size_;
    for (const RefMemoryChunk& chunk : parts()) {
        std::size_t n = std::min(left, chunk.length());
        for (std::size_t i = 0; i < n; ++i) text += std::to_string(chunk.data()[i]) + ",";
        left -= n;
    }
    return text;
}

void Packet::copyIn(const std::uint8_t* source, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        RefMemoryChunk& chunk = chunks_[chunkIndex_];
        std::size_t take = std::min(chunk.remaining(), n - done);
        std::memcpy(chunk.data() + chunk.position(), source + done, take);
        chunk.setPosition(chunk.position() + take);
        done += take;
        if (chunk.remaining() == 0) ++chunkIndex_;
    }
    // Only the position moves; size_ is left as it was.
    position_ += n;
}

}  // namespace client
