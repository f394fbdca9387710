#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

#include "client/MemoryPool.h"
#include "client/PacketIn.h"
#include "client/RefMemoryChunk.h"

namespace client {

// The receiving half of a connection: free buffers that a scatter read fills, the queue of
// received bytes, and the cutting of that queue into packets. Only chunk references move;
// no received byte is copied. Kept apart from the socket so the framing can be fed directly.
class PacketAssembler {
public:
    // A read fills the rest of the chunk the last one ended in and one more: with receive chunks
    // far larger than a packet, packets seldom cross a border.
    static constexpr std::size_t ReadChunks = 2;

    enum class Cut {
        Wait,     // fewer bytes queued than the next packet needs
        Broken,   // wrong magic or a length below the head size: the stream cannot go on
        Stopped,  // the receiver asked to stop
    };

    explicit PacketAssembler(MemoryPool& pool) : pool_(pool) {}

    // Tops the free buffers up and points the scatter vector at them; returns the entry count.
    int prepareRead(iovec (&scatter)[ReadChunks]);
    // n bytes have been read into the buffers prepareRead handed out. Bytes that go on in the chunk
    // the queue ends in widen its last window, so that packets cross only the borders of chunks.
    void commitRead(std::size_t n);
    // Cuts every whole packet off the queue and hands each, head read, to deliver(PacketIn&),
    // which returns whether to go on. A packet with a reserved word other than 0 is logged and dropped.
    template <class Deliver>
    Cut cutPackets(Deliver&& deliver) {
        for (;;) {
            Cut cut = Cut::Wait;
            const std::size_t length = wholePacketLength(cut);
            if (length == 0) return cut;
            receivedBytes_ -= length;
            PacketIn packet = cutFront(length);
            if (readHead(packet) && !deliver(packet)) return Cut::Stopped;
        }
    }

    std::size_t receivedBytes() const { return receivedBytes_; }
    void clear();

private:
    // The length of the packet at the queue's front once it is whole; otherwise 0, and why.
    std::size_t wholePacketLength(Cut& otherwise) {
        if (receivedBytes_ < Packet::HeadSize) return 0;
        peekHead();
        if (head_[0] != Packet::MagicIn || head_[1] < Packet::HeadSize) {
            otherwise = brokenHead();
            return 0;
        }
        return receivedBytes_ < head_[1] ? 0 : head_[1];
    }
    // The packet at the queue's front: it shares the front chunk when that holds it whole, and
    // takes a list of the chunks it spans only when it crosses a border.
    PacketIn cutFront(std::size_t length) {
        if (received_.front().length() >= length) return PacketIn(received_, length);
        return PacketIn(pool_, received_, length);
    }
    // Magic and length from the queue's front, gathered only when they cross a border.
    void peekHead() {
        const RefMemoryChunk& front = received_.front();
        if (front.length() < sizeof head_) {
            gatherHead();
            return;
        }
        head_[0] = static_cast<std::uint16_t>(front.data()[0] | front.data()[1] << 8);
        head_[1] = static_cast<std::uint16_t>(front.data()[2] | front.data()[3] << 8);
    }
    void gatherHead();
    Cut brokenHead() const;
    bool readHead(PacketIn& packet) {
        try {
            packet.ReadHead();
            return true;
        } catch (const std::invalid_argument& e) {
            logDropped(packet, e);
            return false;
        }
    }
    static void logDropped(const PacketIn& packet, const std::invalid_argument& e);

    MemoryPool& pool_;
    std::deque<RefMemoryChunk> freeBuffers_;
    std::deque<RefMemoryChunk> received_;
    std::size_t receivedBytes_ = 0;
    std::uint16_t head_[2] = {0, 0};  // magic and length peeked from the queue's front
};

}  // namespace client
