#include "shared/Sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Sha1Test, KnownVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        // 56 bytes: the length no longer fits in the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) EXPECT_EQ(shared::sha1Hex(c.input), c.digest) << c.input.size() << " bytes";
}

TEST(Sha1Test, PiecewiseUpdatesMatchOneUpdate) {
    std::string data;
    for (int i = 0; i < 300; ++i) data += static_cast<char>(i * 7);
    for (size_t cut : {size_t{1}, size_t{55}, size_t{63}, size_t{64}, size_t{65}, size_t{200}}) {
        shared::Sha1 sha;
        sha.update(data.data(), cut);
        sha.update(data.data() + cut, data.size() - cut);
        EXPECT_EQ(shared::Sha1::toHex(sha.finish()), shared::sha1Hex(data)) << cut;
    }
}

}  // namespace
