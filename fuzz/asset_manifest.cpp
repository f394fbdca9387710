// Arbitrary bytes as an asset manifest and as a compressed asset stream arriving in pieces.
#include <cstddef>
#include <cstdint>

#include "dal/AssetsManifest.h"
#include "dal/StreamInflater.h"
#include "support/FuzzRecords.h"

namespace {

void readManifest(const uint8_t* data, size_t size) {
    dal::AssetsManifest manifest;
    if (!manifest.parse(reinterpret_cast<const char*>(data), size)) return;
    for (const auto& mod : manifest.mods)
        for (const auto& file : mod.files)
            if (!dal::AssetsManifest::isSafePath(file.path)) __builtin_trap();
}

// The first byte picks the piece size, as the network would split the stream.
void inflateStream(const uint8_t* data, size_t size) {
    if (size == 0) return;
    size_t piece = 1 + data[0] % 64;
    unsigned char buffer[4096];
    dal::StreamInflater inflater(buffer, sizeof buffer);
    if (!inflater.begin()) return;
    size_t total = 0;
    auto sink = [&](const unsigned char*, size_t length) {
        total += length;
        return total < (64u << 20);
    };
    for (size_t at = 1; at < size; at += piece) {
        size_t length = size - at < piece ? size - at : piece;
        if (inflater.feed(data + at, length, sink) != dal::StreamInflater::RESULT_OK) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readManifest(data, size);
    inflateStream(data, size);
    support::clearRunRecords();
    return 0;
}
