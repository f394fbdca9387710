#pragma once

#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "client/Connector.h"
#include "client/MemoryPool.h"
#include "client/PacketAssembler.h"
#include "support/PacketBytes.h"

namespace support {

// One connection's receiving side (its pool lives as long as the connection), fed a byte stream
// in scatter reads as the socket would fill them; every whole packet goes to deliver.
class StreamReceiver {
public:
    template <class Deliver>
    void feed(const std::vector<std::uint8_t>& stream, Deliver&& deliver) {
        iovec scatter[client::PacketAssembler::ReadChunks];
        std::size_t at = 0;
        while (at < stream.size()) {
            int count = assembler_.prepareRead(scatter);
            std::size_t n = scatterCopy(scatter, count, stream.data() + at, stream.size() - at);
            assembler_.commitRead(n);
            at += n;
            assembler_.cutPackets(deliver);
        }
    }

private:
    client::MemoryPool pool_{client::Connector::ReceiveChunkSize, client::Connector::ReceiveChunksKept};
    client::PacketAssembler assembler_{pool_};
};

}  // namespace support
