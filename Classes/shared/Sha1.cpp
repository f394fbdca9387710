/*
 * Computes SHA-1 through libcrypto's EVP interface, for memory or for whole files. The constructor
 * sets up the context, update feeds it any number of pieces and finish ends it; a failed setup or
 * update drops the context, and later calls then skip libcrypto. The free functions run that
 * sequence and return hex text.
 */
#include "shared/Sha1.h"

#include <openssl/evp.h>

#include <fstream>

#include "engine/Log.h"

namespace shared {

namespace {

constexpr size_t kFileBlockSize = 2048;

}  // namespace

void Sha1::ContextDeleter::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

Sha1::Sha1() : context_(EVP_MD_CTX_new()) {
    if (context_ == nullptr || EVP_DigestInit_ex(context_.get(), EVP_sha1(), nullptr) != 1) {
        engine::log("sha1: libcrypto cannot set up the digest");
        context_.reset();
    }
}

Sha1::~Sha1() = default;

void Sha1::update(const void* data, size_t size) {
    if (context_ != nullptr && EVP_DigestUpdate(context_.get(), data, size) != 1) {
        engine::log("sha1: libcrypto refused the data");
        context_.reset();
    }
}

Sha1::Digest Sha1::finish() {
    Digest digest{};
    if (context_ != nullptr && EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr) != 1) {
        engine::log("sha1: libcrypto cannot end the digest");
        digest.fill(0);
    }
    return digest;
}

std::string Sha1::toHex(const Digest& digest) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * kDigestSize);
    for (uint8_t byte : digest) {
        // High half first: 0xA7 becomes "a7".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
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
    // The last block is usually short: read then fails, but gcount still tells how many bytes
    // arrived. A file of 5000 bytes gives 2048, 2048 and 904.
    char block[kFileBlockSize];
    while (in.read(block, sizeof block) || in.gcount() > 0) sha.update(block, static_cast<size_t>(in.gcount()));
    // Reaching the end sets only eof and fail, so bad means a real read error; hex is then left
    // untouched.
    if (in.bad()) {
        engine::log("sha1: read error in %s", path.c_str());
        return false;
    }
    hex = Sha1::toHex(sha.finish());
    return true;
}

}  // namespace shared
