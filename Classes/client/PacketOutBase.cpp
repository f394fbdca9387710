/*
 * Writes packet content into chunks taken from a pool, keeping the capacity ahead of the position.
 * Every write passes through fits and then PutByte, which acquires room, copies and raises the
 * size. Once a packet is refused, later writes do nothing, and FetchData hands out the written
 * part.
 */
#include "client/PacketOutBase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "client/MemoryPool.h"
#include "engine/Log.h"

namespace client {

PacketOutBase::PacketOutBase(MemoryPool& pool) : Packet(pool, pool.AquireList()) {}

bool PacketOutBase::fits(std::size_t end) {
    if (refused_) return false;
    if (end > MaxSize) {
        engine::log("packet refused: %zu bytes do not fit its 16-bit length", end);
        refused_ = true;
        return false;
    }
    return true;
}

void PacketOutBase::SkipTo(std::size_t position) {
    if (!fits(position)) return;
    while (position > capacity_) AquireMemory(position - capacity_);
    Packet::SkipTo(position);
}

void PacketOutBase::PutByte(const void* bytes, std::size_t n) {
    if (!fits(position_ + n)) return;
    // The position never lies beyond the capacity, so new chunks continue where writing stands.
    while (position_ + n > capacity_) AquireMemory(n);
    copyIn(static_cast<const std::uint8_t*>(bytes), n);
    // Rewriting earlier bytes, as the head does, leaves the size alone.
    size_ = std::max(size_, position_);
}

void PacketOutBase::WriteString(const char* text) { writeCountedBytes(text, std::strlen(text)); }

void PacketOutBase::WriteString(const std::string& text) { writeCountedBytes(text.data(), text.size()); }

void PacketOutBase::writeCountedBytes(const char* bytes, std::size_t n) {
    // Checked before the count is written, since the cast would turn 65536 into 0.
    if (n > 0xFFFF) {
        engine::log("packet refused: a string of %zu bytes does not fit its 16-bit count", n);
        refused_ = true;
        return;
    }
    Write<std::uint16_t>(static_cast<std::uint16_t>(n));
    PutByte(bytes, n);
}

void PacketOutBase::AquireMemory(std::size_t n) {
    std::size_t chunkSize = pool_->chunkSize();
    std::size_t before = chunks_.size();
    // Rounds up: with 64-byte chunks, n = 100 takes (100 + 10 + 63) / 64 = 2 chunks.
    pool_->Aquire(chunks_, (n + HeadSize + chunkSize - 1) / chunkSize);
    for (std::size_t i = before; i < chunks_.size(); ++i) capacity_ += chunks_[i].length();
}

std::vector<RefMemoryChunk> PacketOutBase::FetchData() const {
    std::vector<RefMemoryChunk> out;
    std::size_t left = size_;
    for (const RefMemoryChunk& chunk : chunks_) {
        if (left == 0) break;
        std::size_t n = std::min(left, chunk.length());
        // Shares the chunk, so no bytes are copied.
        out.emplace_back(chunk, 0, n);
        left -= n;
    }
    return out;
}

}  // namespace client
