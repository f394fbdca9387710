/*
 * Reserves ten bytes of head before the body and fills them in last, because the size they carry
 * is known only once the body is complete.
 */
#include "client/PacketOut.h"

namespace client {

PacketOut::PacketOut(std::uint16_t opcode, std::size_t sizeHint, MemoryPool& pool)
    : PacketOutBase(pool), opcode_(opcode) {
    AquireMemory(sizeHint);
    SkipTo(HeadSize);
}

void PacketOut::WriteHead(bool force) {
    if (headWritten_ && !force) return;
    SkipTo(0);
    Write<std::uint16_t>(MagicOut);
    Write<std::uint16_t>(static_cast<std::uint16_t>(size_));
    Write<std::uint16_t>(opcode_);
    Write<std::uint16_t>(0);
    Write<std::uint16_t>(extra_);
    headWritten_ = true;
}

}  // namespace client
