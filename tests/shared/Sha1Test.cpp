/*
 * Checks shared::Sha1 against known digests and against itself: the same bytes fed in pieces
 * through update() and closed with finish() must give what sha1Hex() gives for the whole string.
 * Several piece sizes lie around SHA-1's 64-byte block, where a partly filled block has to be
 * carried over to the next update. The last test covers only the turning of digest bytes into
 * text.
 */
#include "shared/Sha1.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // 7 is odd, so the first 256 bytes all differ and blocks taken in the wrong order would show
    // in the digest.
    for (int i = 0; i < 300; ++i) data += static_cast<char>(i * 7);
    for (size_t cut : {size_t{1}, size_t{55}, size_t{63}, size_t{64}, size_t{65}, size_t{200}}) {
        shared::Sha1 sha;
        sha.update(data.data(), cut);
        sha.update(data.data() + cut, data.size() - cut);
        EXPECT_EQ(shared::Sha1::toHex(sha.finish()), shared::sha1Hex(data)) << cut;
    }
}

// A download feeds the digest in the pieces the transfer delivers, of any size.
TEST(Sha1Test, UnevenPiecesOfALargeInputMatchOneUpdate) {
    std::string data(300000, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 2654435761u) >> 13);
    shared::Sha1 sha;
    // The piece size runs 1, 4, 13, 40, 121 and on; the remainder keeps it between 1 and 16411.
    // The last piece is cut to what is left.
    for (size_t at = 0, piece = 1; at < data.size(); at += piece, piece = piece * 3 % 16411 + 1) {
        sha.update(data.data() + at, std::min(piece, data.size() - at));
    }
    EXPECT_EQ(shared::Sha1::toHex(sha.finish()), shared::sha1Hex(data));
}

TEST(Sha1Test, HexIsFortyLowerCaseDigits) {
    shared::Sha1::Digest digest{};
    // The third byte is 0x10A cut to 0x0A, which must print as 0a with its leading zero.
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = static_cast<uint8_t>(0xF0 + i * 13);
    const std::string hex = shared::Sha1::toHex(digest);
    EXPECT_EQ(hex, "f0fd0a1724313e4b5865727f8c99a6b3c0cddae7");
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
}

}  // namespace
