#pragma once

#include <cstddef>
#include <cstdint>

#include "client/PacketOut.h"
#include "dal/FrontServer.h"

namespace dal {

// Sends one request whose body is the fields in order, each at the width of its type.
template <class... Field>
void sendRequest(std::uint16_t opcode, Field... fields) {
    constexpr std::size_t SizeHint = 40;
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(opcode, SizeHint, session->getMemoryPool());
    (packet.Write<Field>(fields), ...);
    session->send(packet);
}

}  // namespace dal
