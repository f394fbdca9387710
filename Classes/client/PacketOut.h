#pragma once

#include <cstdint>

#include "client/PacketOutBase.h"

namespace client {

// An outgoing request: the body is written after a reserved head that the connection fills in
// just before sending, so the length field carries the final size.
class PacketOut : public PacketOutBase {
public:
    PacketOut(std::uint16_t opcode, std::size_t sizeHint, MemoryPool& pool);

    // Writes the head unless already written; force rewrites it. Leaves the position at the first body byte.
    void WriteHead(bool force);

    std::uint16_t opcode() const { return opcode_; }

private:
    std::uint16_t opcode_;
    std::uint16_t extra_ = 0;
    bool headWritten_ = false;
};

}  // namespace client
