#include "client/PacketAssembler.h"

#include <algorithm>
#include <stdexcept>

#include "client/ChunkQueue.h"
#include "client/MemoryPool.h"
#include "engine/Log.h"

namespace client {

int PacketAssembler::prepareRead(iovec (&scatter)[ReadChunks]) {
    if (freeBuffers_.size() < ReadChunks) pool_.Aquire(freeBuffers_, ReadChunks - freeBuffers_.size());
    int count = 0;
    for (RefMemoryChunk& buffer : freeBuffers_) {
        if (count == static_cast<int>(ReadChunks)) break;
        scatter[count].iov_base = buffer.data();
        scatter[count].iov_len = buffer.length();
        ++count;
    }
    return count;
}

void PacketAssembler::commitRead(std::size_t n) {
    receivedBytes_ += n;
    if (n > 0 && !received_.empty() && !freeBuffers_.empty()) {
        RefMemoryChunk& last = received_.back();
        RefMemoryChunk& free = freeBuffers_.front();
        if (last.chunk() == free.chunk() && last.data() + last.length() == free.data()) {
            const std::size_t k = std::min(n, free.length());
            last.setLength(last.length() + k);
            free.dropFront(k);
            if (free.length() == 0) freeBuffers_.pop_front();
            n -= k;
        }
    }
    moveFrontBytes(freeBuffers_, n, received_);
}

void PacketAssembler::peekHead() {
    std::uint8_t gathered[4];
    const std::uint8_t* bytes = received_.front().data();
    if (received_.front().length() < sizeof gathered) {
        std::size_t got = 0;
        for (auto it = received_.begin(); got < sizeof gathered; ++it) {
            std::size_t take = std::min(it->length(), sizeof gathered - got);
            std::copy_n(it->data(), take, gathered + got);
            got += take;
        }
        bytes = gathered;
    }
    head_[0] = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    head_[1] = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
}

std::size_t PacketAssembler::wholePacketLength(Cut& otherwise) {
    if (receivedBytes_ < Packet::HeadSize) return 0;
    peekHead();
    if (head_[0] != Packet::MagicIn || head_[1] < Packet::HeadSize) {
        engine::log("broken packet stream: magic 0x%04X, length %u", head_[0], head_[1]);
        otherwise = Cut::Broken;
        return 0;
    }
    return receivedBytes_ < head_[1] ? 0 : head_[1];
}

bool PacketAssembler::readHead(PacketIn& packet) {
    try {
        packet.ReadHead();
        return true;
    } catch (const std::invalid_argument& e) {
        engine::log("packet dropped, code=%u: %s", packet.opcode(), e.what());
        return false;
    }
}

void PacketAssembler::clear() {
    freeBuffers_.clear();
    received_.clear();
    receivedBytes_ = 0;
}

}  // namespace client
