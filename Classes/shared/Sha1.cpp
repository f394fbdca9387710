#include "shared/Sha1.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/Log.h"

namespace shared {

namespace {

constexpr size_t kFileBlockSize = 2048;

uint32_t rotl(uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

uint32_t readBigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

}  // namespace

Sha1::Sha1() : state_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u}, buffer_{} {}

void Sha1::update(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    totalBytes_ += size;
    while (size > 0) {
        const size_t take = std::min(size, sizeof buffer_ - buffered_);
        std::memcpy(buffer_ + buffered_, bytes, take);
        buffered_ += take;
        bytes += take;
        size -= take;
        if (buffered_ == sizeof buffer_) {
            processBlock(buffer_);
            buffered_ = 0;
        }
    }
}

Sha1::Digest Sha1::finish() {
    const uint64_t bitLength = totalBytes_ * 8;
    const uint8_t pad = 0x80;
    update(&pad, 1);
    const uint8_t zero = 0;
    while (buffered_ != 56) update(&zero, 1);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(bitLength >> (56 - 8 * i));
    update(length, sizeof length);
    Digest digest{};
    for (size_t i = 0; i < kDigestSize; ++i) digest[i] = static_cast<uint8_t>(state_[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string Sha1::toHex(const Digest& digest) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

void Sha1::processBlock(const uint8_t* block) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i) w[i] = readBigEndian32(block + 4 * i);
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];
    for (int i = 0; i < 80; ++i) {
        uint32_t f, k;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const uint32_t next = rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = next;
    }
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
}

std::string sha1Hex(const void* data, size_t size) {
    Sha1 sha;
    sha.update(data, size);
    return Sha1::toHex(sha.finish());
}

std::string sha1Hex(const std::string& bytes) { return sha1Hex(bytes.data(), bytes.size()); }

bool sha1HexOfFile(const std::string& path, std::string& hex) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log("sha1: cannot open %s", path.c_str());
        return false;
    }
    Sha1 sha;
    char block[kFileBlockSize];
    while (in.read(block, sizeof block) || in.gcount() > 0) sha.update(block, static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        engine::log("sha1: read error in %s", path.c_str());
        return false;
    }
    hex = Sha1::toHex(sha.finish());
    return true;
}

}  // namespace shared
