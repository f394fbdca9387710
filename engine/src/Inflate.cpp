#include "engine/Inflate.h"

#include <zlib.h>

#include <climits>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// Window bits that let zlib detect either framing from the header.
constexpr int kZlibOrGzip = 15 + 32;
// A stream that inflates beyond this is refused rather than exhausting memory.
constexpr size_t kMaxInflated = 256u * 1024 * 1024;
constexpr size_t kChunk = 64 * 1024;

// Inflates the whole stream into out; false when it is damaged, truncated or too large.
bool inflateAll(const unsigned char* input, size_t length, std::vector<unsigned char>& out) {
    if (length > UINT_MAX) return false;
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return false;
    stream.next_in = const_cast<unsigned char*>(input);
    stream.avail_in = static_cast<uInt>(length);
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= kMaxInflated) break;
        const size_t used = out.size();
        out.resize(used + kChunk);
        stream.next_out = out.data() + used;
        stream.avail_out = kChunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(used + (kChunk - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

}  // namespace

long inflateMemory(const unsigned char* input, size_t length, unsigned char** output) {
    if (output) *output = nullptr;
    if (input == nullptr || length == 0 || output == nullptr) return -1;
    std::vector<unsigned char> inflated;
    if (!inflateAll(input, length, inflated)) {
        log("inflate failed: %zu bytes of input are not a complete zlib or gzip stream", length);
        return -1;
    }
    if (inflated.empty()) return 0;
    *output = new unsigned char[inflated.size()];
    std::memcpy(*output, inflated.data(), inflated.size());
    return static_cast<long>(inflated.size());
}

}  // namespace engine
