#pragma once

// Golden requests: a service test lists each request method with the bytes written by hand from
// the wire layout, and the runner calls each one on the logged-in session and compares what the
// devserver recorded (opcode, length, body):
//   expectGoldenRequests(server, {
//       {"gridSwap", [] { dal::gBag->gridSwap(21, 5); }, 54, "1500 0500"},
//       {"showItem of an unknown item", [] { dal::gBag->showItem(99); }, NoRequest, ""},
//   });

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/GameServerHarness.h"

namespace support {

// The opcode of a case whose call must send nothing.
constexpr std::uint16_t NoRequest = 0;

struct GoldenRequest {
    std::string name;
    std::function<void()> send;
    std::uint16_t opcode;
    std::string body;  // hex, spaces and line breaks allowed
};

void expectGoldenRequests(GameServerHarness& server, const std::vector<GoldenRequest>& table);

}  // namespace support
