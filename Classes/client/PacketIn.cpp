#include "client/PacketIn.h"

#include <stdexcept>

namespace client {

void PacketIn::ReadHead() {
    SkipTo(4);
    opcode_ = ReadUShort();
    std::uint16_t reserved = ReadUShort();
    extra_ = ReadUShort();
    if (reserved != 0) throw std::invalid_argument("bad packet signature, the packet is broken");
}

}  // namespace client
