#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace shared {

// SHA-1 digest (FIPS 180), fed in pieces; the rounds are libcrypto's.
class Sha1 {
public:
    static constexpr size_t kDigestSize = 20;
    using Digest = std::array<uint8_t, kDigestSize>;

    Sha1();
    ~Sha1();
    Sha1(const Sha1&) = delete;
    Sha1& operator=(const Sha1&) = delete;

    void update(const void* data, size_t size);
    // Ends the computation; the object must not be updated afterwards.
    Digest finish();
    // 40 lower-case hex digits.
    static std::string toHex(const Digest& digest);

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st* context) const;
    };
    // Null once libcrypto has failed (one log line): the result is then all zeros, which
    // matches no real file, so nothing is taken for good on a broken digest.
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> context_;
};

std::string sha1Hex(const void* data, size_t size);
std::string sha1Hex(const std::string& bytes);
// Reads the file in blocks; false (and a log line) when it cannot be read.
bool sha1HexOfFile(const std::string& path, std::string& hex);

}  // namespace shared
