#include "client/PacketInBase.h"

#include <stdexcept>
#include <utility>

namespace client {

PacketInBase::PacketInBase(std::vector<RefMemoryChunk>&& chunks, MemoryPool& pool) : Packet(pool) {
    takeOver(chunks);
}

PacketInBase::PacketInBase(std::vector<RefMemoryChunk>&& chunks) { takeOver(chunks); }

void PacketInBase::takeOver(std::vector<RefMemoryChunk>& chunks) {
    chunks_.swap(chunks);
    for (RefMemoryChunk& chunk : chunks_) {
        chunk.setPosition(0);
        size_ += chunk.length();
    }
}

void PacketInBase::throwNoMoreData() { throw std::out_of_range("Packet::GetByte no more data"); }

void PacketInBase::SkipTo(std::size_t position) {
    if (position > size_) throwNoMoreData();
    Packet::SkipTo(position);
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
