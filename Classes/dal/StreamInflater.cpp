#include "dal/StreamInflater.h"

namespace dal {

namespace {
// 15 window bits plus 32: detect a zlib or a gzip header.
constexpr int kWindowBitsAutoHeader = 47;
}  // namespace

StreamInflater::StreamInflater(unsigned char* buffer, size_t bufferSize) : buffer_(buffer), bufferSize_(bufferSize) {}

StreamInflater::~StreamInflater() {
    if (begun_) inflateEnd(&stream_);
}

bool StreamInflater::begin() {
    begun_ = inflateInit2(&stream_, kWindowBitsAutoHeader) == Z_OK;
    return begun_;
}

StreamInflater::Result StreamInflater::feed(const unsigned char* data, size_t size, const Sink& sink) {
    if (size == 0) return RESULT_OK;
    // Bytes after the end of the stream mean the file is not what was listed.
    if (!begun_ || finished_) return RESULT_CORRUPT;
    stream_.next_in = const_cast<unsigned char*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    do {
        stream_.next_out = buffer_;
        stream_.avail_out = static_cast<uInt>(bufferSize_);
        int result = inflate(&stream_, Z_NO_FLUSH);
        // A full buffer that happened to hold the last output gives a buffer error next time.
        bool noProgress = result == Z_BUF_ERROR && stream_.avail_in == 0;
        if (result != Z_OK && result != Z_STREAM_END && !noProgress) return RESULT_CORRUPT;
        size_t produced = bufferSize_ - stream_.avail_out;
        if (produced > 0 && !sink(buffer_, produced)) return RESULT_SINK_FAILED;
        if (result == Z_STREAM_END) {
            finished_ = true;
            return stream_.avail_in == 0 ? RESULT_OK : RESULT_CORRUPT;
        }
        if (noProgress) break;
    } while (stream_.avail_out == 0 || stream_.avail_in > 0);
    return RESULT_OK;
}

}  // namespace dal
