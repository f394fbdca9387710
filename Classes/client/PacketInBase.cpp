#include "client/PacketInBase.h"

#include <stdexcept>
#include <utility>

namespace client {

PacketInBase::PacketInBase(std::vector<RefMemoryChunk>&& chunks) {
    chunks_.swap(chunks);
    for (RefMemoryChunk& chunk : chunks_) {
        chunk.setPosition(0);
        size_ += chunk.length();
    }
}

void PacketInBase::SkipTo(std::size_t position) {
    if (position > size_) throw std::out_of_range("Packet::GetByte no more data");
    Packet::SkipTo(position);
}

void PacketInBase::GetByte(void* destination, std::size_t n) {
    if (n > remaining()) throw std::out_of_range("Packet::GetByte no more data");
    copyOut(static_cast<std::uint8_t*>(destination), n);
}

std::string PacketInBase::ReadString() {
    std::uint16_t n = ReadUShort();
    std::string text(n, '\0');
    GetByte(text.data(), n);
    return text;
}

}  // namespace client
