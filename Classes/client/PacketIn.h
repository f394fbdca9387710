#pragma once

#include <cstdint>

#include "client/PacketInBase.h"

namespace client {

// One received packet; after ReadHead the position is at the first body field.
class PacketIn : public PacketInBase {
public:
    using PacketInBase::PacketInBase;

    // Reads opcode, reserved and extra words; a reserved word other than 0 throws
    // std::invalid_argument("bad packet signature, the packet is broken").
    void ReadHead() {
        SkipTo(4);
        opcode_ = ReadUShort();
        const std::uint16_t reserved = ReadUShort();
        extra_ = ReadUShort();
        if (reserved != 0) throwBadSignature();
    }

    std::uint16_t opcode() const { return opcode_; }
    std::uint16_t extra() const { return extra_; }

private:
    [[noreturn]] static void throwBadSignature();

    std::uint16_t opcode_ = 0;
    std::uint16_t extra_ = 0;
};

}  // namespace client
