#pragma once

#include <cstdint>
#include <string>

// A request as support::ServiceFixture::deliver answers it, from its opcode and body (hex, upper case).
inline std::string sent(std::uint16_t opcode, const std::string& body) {
    return "opcode=" + std::to_string(opcode) + " length=" + std::to_string(10 + body.size() / 2) +
           " magic=DC6E reserved=0 extra=0 body=" + body;
}

// The message that sets the character's level.
inline std::string levelMessage(int level) { return R"({"message": "level", "level": )" + std::to_string(level) + "}"; }
