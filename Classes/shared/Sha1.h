#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace shared {

// SHA-1 digest (FIPS 180), fed in pieces.
class Sha1 {
public:
    static constexpr size_t kDigestSize = 20;
    using Digest = std::array<uint8_t, kDigestSize>;

    Sha1();
    void update(const void* data, size_t size);
    // Ends the computation; the object must not be updated afterwards.
    Digest finish();
    // 40 lower-case hex digits.
    static std::string toHex(const Digest& digest);

private:
    void processBlock(const uint8_t* block);

    uint32_t state_[5];
    uint8_t buffer_[64];
    size_t buffered_ = 0;
    uint64_t totalBytes_ = 0;
};

std::string sha1Hex(const void* data, size_t size);
std::string sha1Hex(const std::string& bytes);
// Reads the file in blocks; false (and a log line) when it cannot be read.
bool sha1HexOfFile(const std::string& path, std::string& hex);

}  // namespace shared
