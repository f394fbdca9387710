#pragma once

// What the dispatch fuzzers share: the engine and the sample tables for a whole run, and one
// received packet handed to the session's dispatch as the connection's framing would.

#include <cstddef>
#include <cstdint>

namespace dal {
class FrontServer;
}

namespace support {

// Sets the engine up once for the process and parses the sample tables; false when they fail.
bool setUpDispatchRun();
void dispatchPacket(dal::FrontServer& session, std::uint16_t opcode, const std::uint8_t* body, std::size_t size);
// A little-endian u16 at data.
std::uint16_t wordAt(const std::uint8_t* data);

}  // namespace support
