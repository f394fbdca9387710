/*
 * Turns hex text into bytes and back for the wire tests, and collects the bytes of an outgoing
 * packet from its chunks.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "client/PacketOut.h"

namespace wiretest {

// "6E DC 0A 00" style text, spaces optional.
inline std::vector<std::uint8_t> fromHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    // Digits are taken in pairs; a single digit left over at the end is ignored.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string toHex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    char two[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(two, sizeof two, "%02X", bytes[i]);
        if (i) text += ' ';
        text += two;
    }
    return text;
}

// The bytes a packet would put on the wire.
inline std::vector<std::uint8_t> wireBytes(client::PacketOut& packet) {
    // Without force, a head that is already written stays as it is, so its length can be older
    // than the body.
    packet.WriteHead(false);
    std::vector<std::uint8_t> bytes;
    for (const client::RefMemoryChunk& chunk : packet.FetchData())
        bytes.insert(bytes.end(), chunk.data(), chunk.data() + chunk.length());
    return bytes;
}

}  // namespace wiretest
