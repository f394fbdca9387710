/*
 * Turns scatter reads into a queue of received bytes: prepareRead offers free buffers, and
 * commitRead moves the part that was filled into received_. The two calls belong in that order,
 * with the read between them. receivedBytes_ grows here and shrinks as packets are cut, so it has
 * to match the bytes in the queue.
 */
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
        // If the queue ends with 1000 bytes of a 4096-byte chunk and 500 more arrive behind them,
        // the window grows to 1500 and the free buffer shrinks from 3096 to 2596.
        if (last.chunk() == free.chunk() && last.data() + last.length() == free.data()) {
            const std::size_t k = std::min(n, free.length());
            last.setLength(last.length() + k);
            free.dropFront(k);
            if (free.length() == 0) freeBuffers_.pop_front();
            n -= k;
        }
    }
    // Whatever did not fit behind the last window enters the queue as new windows.
    moveFrontBytes(freeBuffers_, n, received_);
}

void PacketAssembler::gatherHead() {
    std::uint8_t bytes[sizeof head_];
    std::size_t got = 0;
    // The loop has no end test: the caller has made sure that at least HeadSize bytes are queued.
    for (auto it = received_.begin(); got < sizeof bytes; ++it) {
        const std::size_t take = std::min(it->length(), sizeof bytes - got);
        std::copy_n(it->data(), take, bytes + got);
        got += take;
    }
    head_[0] = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    head_[1] = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
}

PacketAssembler::Cut PacketAssembler::brokenHead() const {
    engine::log("broken packet stream: magic 0x%04X, length %u", head_[0], head_[1]);
    return Cut::Broken;
}

void PacketAssembler::logDropped(const PacketIn& packet, const std::invalid_argument& e) {
    engine::log("packet dropped, code=%u: %s", packet.opcode(), e.what());
}

void PacketAssembler::clear() {
    freeBuffers_.clear();
    received_.clear();
    receivedBytes_ = 0;
}

}  // namespace client
