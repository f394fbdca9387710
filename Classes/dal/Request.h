#pragma once

#include <cstdint>

#include "client/Packet.h"
#include "client/PacketOut.h"
#include "dal/FrontServer.h"

namespace dal {

// A request of fixed-width fields in order, built on the session's pool and sent at once; each
// field's type is its wire width: sendRequest(54, std::uint16_t{from}, std::uint16_t{to}).
template <class... Fields>
void sendRequest(std::uint16_t opcode, Fields... fields) {
    FrontServer* session = FrontServer::getInstance();
    client::PacketOut packet(opcode, client::Packet::HeadSize + (sizeof(Fields) + ... + 0), session->getMemoryPool());
    (packet.Write<Fields>(fields), ...);
    session->send(packet);
}

}  // namespace dal
