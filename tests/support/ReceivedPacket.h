#pragma once

#include <cstddef>
#include <cstdint>

namespace dal {
class FrontServer;
}

namespace support {

// A little-endian u16 at data.
std::uint16_t wordAt(const std::uint8_t* data);
// One received packet of that opcode and body, as the connection's framing hands it to the session.
void dispatchReceived(dal::FrontServer& session, std::uint16_t opcode, const std::uint8_t* body, std::size_t size);

}  // namespace support
