// Arbitrary byte streams in arbitrary chunkings through the receive framing and the packet readers.
// Input: records of one length byte k followed by k stream bytes; each record is one socket read.
#include <sys/uio.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "client/MemoryPool.h"
#include "client/PacketAssembler.h"
#include "client/PacketIn.h"
#include "support/FuzzRecords.h"
#include "support/PacketBytes.h"

namespace {

// Reads the body as fields chosen by the opcode's bits, the way handlers read theirs.
void readBody(client::PacketIn& packet) {
    if (packet.size() < client::Packet::HeadSize || packet.position() != client::Packet::HeadSize) __builtin_trap();
    try {
        for (unsigned bits = packet.opcode(); packet.remaining() > 0; bits = (bits >> 2) | (bits << 14)) {
            switch (bits & 3) {
                case 0: packet.ReadByte(); break;
                case 1: packet.ReadUInt(); break;
                case 2: packet.ReadString(); break;
                default: packet.Read<std::uint64_t>(); break;
            }
        }
    } catch (const std::out_of_range&) {
        // a read past the body: the dispatcher's business, the packet stays intact
    }
}

// Feeds the records until the stream breaks.
void feed(const std::uint8_t* data, std::size_t size) {
    client::MemoryPool pool(64, 32);
    client::PacketAssembler assembler(pool);
    iovec scatter[client::PacketAssembler::ReadChunks];
    std::size_t at = 0;
    while (at < size) {
        std::size_t record = std::min<std::size_t>(data[at], size - at - 1);
        const std::uint8_t* bytes = data + at + 1;
        at += 1 + record;
        std::size_t left = record;
        while (left > 0) {
            int count = assembler.prepareRead(scatter);
            std::size_t n = support::scatterCopy(scatter, count, bytes + (record - left), left);
            assembler.commitRead(n);
            left -= n;
            auto cut = assembler.cutPackets([](client::PacketIn& packet) {
                readBody(packet);
                return true;
            });
            if (cut == client::PacketAssembler::Cut::Broken) return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    feed(data, size);
    support::clearRunRecords();  // dropped packets log
    return 0;
}
