#pragma once

#include <zlib.h>

#include <cstddef>
#include <functional>

namespace dal {

// Inflates a zlib or gzip stream piece by piece as it arrives, through a caller's buffer, so that
// no whole file is held in memory.
class StreamInflater {
public:
    enum Result { RESULT_OK, RESULT_CORRUPT, RESULT_SINK_FAILED };
    // Takes the bytes that came out; false stops the stream.
    using Sink = std::function<bool(const unsigned char* data, size_t size)>;

    StreamInflater(unsigned char* buffer, size_t bufferSize);
    ~StreamInflater();
    StreamInflater(const StreamInflater&) = delete;
    StreamInflater& operator=(const StreamInflater&) = delete;

    // Sets up the stream, accepting either header; false when zlib cannot.
    bool begin();
    Result feed(const unsigned char* data, size_t size, const Sink& sink);
    // The stream's end was reached: the file is whole.
    bool finished() const { return finished_; }

private:
    z_stream stream_{};
    unsigned char* buffer_;
    size_t bufferSize_;
    bool begun_ = false;
    bool finished_ = false;
};

}  // namespace dal
