#pragma once

#include <sys/uio.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "client/MemoryPool.h"
#include "client/PacketIn.h"
#include "client/RefMemoryChunk.h"

namespace support {

// "E9 03 00 00" style text, spaces and line breaks optional.
inline std::vector<std::uint8_t> hex(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ' ' && c != '\n') digits += c;
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// A received packet made of the given bytes, cut into chunk windows of the given sizes (the last
// size repeats; none: whole chunks), as the connector's framing hands them over.
inline client::PacketIn packetFrom(client::MemoryPool& pool, const std::uint8_t* data, std::size_t size,
                                   std::vector<std::size_t> windows = {}) {
    if (windows.empty()) windows.push_back(pool.chunkSize());
    std::vector<client::RefMemoryChunk> chunks;
    std::size_t at = 0;
    for (std::size_t i = 0; at < size; ++i) {
        std::size_t n = std::min({windows[std::min(i, windows.size() - 1)], pool.chunkSize(), size - at});
        pool.Aquire(chunks, 1);
        client::RefMemoryChunk& chunk = chunks.back();
        std::copy_n(data + at, n, chunk.data());
        chunk = client::RefMemoryChunk(chunk, 0, n);
        at += n;
    }
    return client::PacketIn(std::move(chunks));
}

// What a socket's scatter read does with received bytes: fills the buffers in order.
inline std::size_t scatterCopy(const iovec* scatter, int count, const std::uint8_t* data, std::size_t n) {
    std::size_t done = 0;
    for (int i = 0; i < count && done < n; ++i) {
        std::size_t take = std::min(scatter[i].iov_len, n - done);
        std::memcpy(scatter[i].iov_base, data + done, take);
        done += take;
    }
    return done;
}

}  // namespace support
